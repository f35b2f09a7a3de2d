/*
 * Builds the list of seed texts once and then answers the same list, pairing each text that loads
 * with the record type named by the last part of its path.
 */
#include "game/Data/BoxerJsonGenerator.h"

#include "framework/Datas/Sqlites/Orm/ClassParser.h"
#include "game/Data/PlayedRows.h"
#include "game/Utils/R.h"
#include "host/resources/Resources.h"

namespace Zembra::Korvan {

const GenerateInfos& BoxerJsonGenerator::GetGenerateInfos() {
    if (generateInfos) return *generateInfos;

    generateInfos.emplace();
    for (const std::string& path : Resources::List(R::Resources::Jsons)) {
        const std::shared_ptr<TextResource> rows = Resources::Find<TextResource>(path);
        if (!rows) continue;
        // "Jsons/Career", for example, looks up "Zembra.Excel.Json.Career". An unknown name leaves
        // `type` null, and the entry is still added.
        const RegisteredType* type = Types::Find("Zembra.Excel.Json." + path.substr(path.rfind('/') + 1));
        // A balance that a line would make up is missing, not new.
        const PlayedRows::Table* played = type ? PlayedRows::Find(ClassParser::GetTableName(*type->create())) : nullptr;
        generateInfos->push_back(std::make_shared<JsonGenerateInfo>(rows->text, type, !played || !played->IsPlays()));
    }
    return *generateInfos;
}

} // namespace Zembra::Korvan
