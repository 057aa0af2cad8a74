#include "tables/texts/built_in_texts.h"

#include "base/failure.h"
#include "base/log.h"
#include "base/system/files.h"
#include "protocol/codec/streams.h"
#include "tables/rows/role.h"

namespace legions {

std::vector<loc_text> readBuiltInTexts(const std::filesystem::path& builtInDirectory) {
    const std::filesystem::path path = builtInDirectory / builtInTextsFile;
    LocalTextAsset asset;
    const auto file = readFile(path);
    const bool decoded = file && codec::decode(codec::asBytes(*file), asset);
    if (!decoded || asset.english.size() != asset.id.size() || asset.chinese.size() != asset.id.size()) {
        fail("The built-in texts {} are missing or damaged.", path.string());
    }
    std::vector<loc_text> texts;
    for (std::size_t i = 0; i < asset.id.size(); ++i) {
        texts.push_back({std::move(asset.id[i]), std::move(asset.english[i]), std::move(asset.chinese[i])});
    }
    return texts;
}

void loadBuildInLocTextAsset(const std::filesystem::path& builtInDirectory) {
    std::vector<loc_text> texts = readBuiltInTexts(builtInDirectory);
    if (!loc_text_k.empty()) logError("Error GameMgr.inst.loc_text_k.Count:{}", loc_text_k.size());
    loadTables_localText(std::move(texts));
}

void loadTables_localText(std::vector<loc_text> localTexts) {
    loc_text_k.clear();
    for (loc_text& text : localTexts) loc_text_k.put(std::move(text));
}

}  // namespace legions
