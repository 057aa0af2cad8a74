/*
 * Brings the client's own texts from a file into loc_text_k in three steps: read the bytes, decode
 * them into rows, replace the index. Reading and decoding finish before the index is touched, so a
 * missing or damaged file leaves it as it was.
 */
#include "tables/texts/built_in_texts.h"

#include "base/failure.h"
#include "base/log.h"
#include "base/system/files.h"
#include "protocol/codec/streams.h"
#include "tables/rows/role.h"

namespace legions {

std::vector<loc_text> decodeBuiltInTexts(std::string_view bytes) {
    LocalTextAsset asset;
    // The asset keeps ids, English and Chinese in three parallel lists matched by position.
    // Unequal lengths are refused, because the loop below indexes all three by the length of the
    // ids.
    if (!codec::decode(codec::asBytes(bytes), asset) || asset.english.size() != asset.id.size() ||
        asset.chinese.size() != asset.id.size()) {
        fail("The built-in texts {} are damaged.", builtInTextsFile);
    }
    std::vector<loc_text> texts;
    for (std::size_t i = 0; i < asset.id.size(); ++i) {
        texts.push_back({std::move(asset.id[i]), std::move(asset.english[i]), std::move(asset.chinese[i])});
    }
    return texts;
}

std::vector<loc_text> readBuiltInTexts(const std::filesystem::path& builtInDirectory) {
    const std::filesystem::path path = builtInDirectory / builtInTextsFile;
    const auto file = readFile(path);
    if (!file) fail("The built-in texts {} are missing.", path.string());
    return decodeBuiltInTexts(*file);
}

void loadBuildInLocTextAsset(std::vector<loc_text> texts) {
    // Texts that are already there are only reported; the load goes on and replaces them.
    if (!loc_text_k.empty()) logError("Error GameMgr.inst.loc_text_k.Count:{}", loc_text_k.size());
    loadTables_localText(std::move(texts));
}

void loadBuildInLocTextAsset(const std::filesystem::path& builtInDirectory) {
    loadBuildInLocTextAsset(readBuiltInTexts(builtInDirectory));
}

void loadTables_localText(std::vector<loc_text> localTexts) {
    loc_text_k.clear();
    for (loc_text& text : localTexts) loc_text_k.put(std::move(text));
}

}  // namespace legions
