#include "simulation/scripting/script_names.h"

#include "script/chunks/compiled_chunk.h"
#include "script/text/text_units.h"

namespace legions {

ScriptNames::ScriptNames() : learnt_(learntOnThisThread()) {}

const std::shared_ptr<ScriptNames::Learnt>& ScriptNames::learntOnThisThread() {
    thread_local const auto learnt = std::make_shared<Learnt>();
    return learnt;
}

const std::string& ScriptNames::of(std::u16string_view units) {
    // Entries keep their place while the maps grow, and the text is compared, so a place reused by other units
    // cannot mislead.
    Recent& recent = recent_[(reinterpret_cast<std::uintptr_t>(units.data()) >> 4) % recent_.size()];
    if (recent.entry && recent.units == units.data() && recent.entry->first == units) return recent.entry->second;
    const Texts::value_type& entry = find(units);
    recent = {units.data(), &entry};
    return entry.second;
}

/// The battle's own texts first: one that it converted before a file taught it the same stays the one it gives.
const ScriptNames::Texts::value_type& ScriptNames::find(std::u16string_view units) {
    if (!texts_.empty()) {
        if (const auto found = texts_.find(units); found != texts_.end()) return *found;
    }
    if (const auto found = learnt_->texts.find(units); found != learnt_->texts.end()) return *found;
    return *texts_.emplace(units, lua::utf8Of(units)).first;
}

void ScriptNames::learn(const lua::CompiledChunk& chunk) {
    if (!learnt_->chunks.insert(chunk.id()).second) return;
    chunk.visitTexts([&](std::u16string_view text) {
        if (!learnt_->texts.contains(text)) learnt_->texts.emplace(text, lua::utf8Of(text));
    });
}

}  // namespace legions
