#pragma once

#include "framework/Datas/Sqlites/Orm/Generator.h"

#include <optional>

namespace Zembra::Korvan {

/// Seeds the game database: each text in content/Jsons fills the table of the record that it is named after, and
/// gives a stored one the lines that it lacks, but for a table whose rows play makes (see `PlayedRows`).
class BoxerJsonGenerator : public JsonGenerator {
public:
    /// The first call loads the texts, and must be made on the main thread.
    const GenerateInfos& GetGenerateInfos() override;

private:
    std::optional<GenerateInfos> generateInfos;
};

} // namespace Zembra::Korvan
