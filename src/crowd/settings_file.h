#pragma once

#include "engine/assets/assets.h"
#include "engine/templates/field_reader.h"
#include "engine/templates/tree_builder.h"

namespace legions::MassiveRender {

/// Reads a record with a `describe` from a file of one XML element, whose attributes are its fields.
/// Null when there is no such file; a fault throws, naming file and line.
template <class Record>
std::shared_ptr<Record> readSettingsFile(const std::string& file) {
    const std::optional<std::string> text = Assets::read(file);
    if (!text) return nullptr;
    auto record = std::make_shared<Record>();
    const Element element = Element::parse(*text, file);
    FieldReader(NodeFinder(), *TreeBuilder::makeTop(file), element).fillRecord(fieldListOf<Record>(), record.get());
    return record;
}

}  // namespace legions::MassiveRender
