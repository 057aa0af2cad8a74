/*
 * Keeps a list of cuts, which is what gets stored, and a map built from it for lookup by name. The
 * map is made on first use and rebuilt after each change made through Add or Change; direct edits
 * of Infos show only after ResetDir.
 */
#include "ui/text/texture_cut_rects.h"

#include <algorithm>

#include "base/failure.h"
#include "ui/text/data_asset.h"

namespace legions {
namespace {

const ComponentName tableName("TextureCutRects", &componentTypeOf<DataAsset<TextureCutRects>>);

}  // namespace

void TextureCutRects::Info::describe(Fields& f) {
    f.required("TextureName", TextureName);
    f.required("CutRect", CutRect);
}

void TextureCutRects::describe(Fields& f) {
    f.field("infos", Infos);
}

std::shared_ptr<TextureCutRects> TextureCutRects::loadAsset(const std::string& path) {
    return DataAsset<TextureCutRects>::load(path);
}

const std::map<std::string, Rect>& TextureCutRects::Rects() {
    if (!rects_) ResetDir();
    return *rects_;
}

void TextureCutRects::Add(const std::string& textureName, const Rect& cut) {
    if (Rects().contains(textureName)) fail("{} already has a cut for {}", name, textureName);
    Infos.push_back({textureName, cut});
    ResetDir();
}

void TextureCutRects::Change(const std::string& textureName, const Rect& cut) {
    const auto info = std::ranges::find(Infos, textureName, &Info::TextureName);
    if (info == Infos.end()) fail("{} has no cut for {}", name, textureName);
    info->CutRect = cut;
    ResetDir();
}

void TextureCutRects::ResetDir() {
    // Replacing the map ends references and iterators to its old entries.
    rects_.emplace();
    // When a name occurs twice, emplace keeps the first, the same entry that Change finds.
    for (const Info& info : Infos) rects_->emplace(info.TextureName, info.CutRect);
}

}  // namespace legions
