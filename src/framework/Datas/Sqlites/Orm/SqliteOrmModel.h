#pragma once

#include "framework/Datas/Sqlites/Orm/Generator.h"
#include "framework/Datas/Sqlites/Orm/SqliteOrmHelper.h"

namespace Zembra::inline Datas::inline Sqlites::inline Orm {

/// A mapper that knows its own file and seeds it. The most derived class calls `Init` from its constructor.
class SqliteOrmModel : public SqliteOrmHelper {
public:
    virtual std::string GetDbName() const = 0;
    virtual Generator& NewGenerator() = 0;

    /// The rows for which `predicate(row, position)` holds, in table order.
    template <class T, class Predicate>
    Rows<T> Where(Predicate predicate) {
        Rows<T> rows;
        int position = 0;
        for (const std::shared_ptr<T>& row : SelectAll<T>()) {
            if (predicate(*row, position++)) rows.push_back(row);
        }
        return rows;
    }

protected:
    /// Opens the file and seeds it.
    virtual void Init() {
        OpenConnection(SqliteHelper::GetConnectionString(GetDbName()));
        Seed();
    }

    /// Creates and fills every seeded table that the file lacks, and gives the others the rows that they lack (see
    /// `JsonGenerator`).
    void Seed() {
        Generator& generator = NewGenerator();
        generator.Generate(*this, generator.GetGenerateInfos());
    }
};

} // namespace Zembra::inline Datas::inline Sqlites::inline Orm
