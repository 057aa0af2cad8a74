#pragma once

#include <filesystem>
#include <memory>

#include "engine/object/component.h"
#include "engine/templates/template.h"

namespace legions {

/// Lets a record with a `name` and a `describe` be stored as a template of one element.
template <class Data>
class DataAsset final : public Component {
public:
    /// None when there is no such template.
    static std::shared_ptr<Data> load(const std::string& path) {
        const auto stored = Template::loadAsset(path);
        if (!stored) return nullptr;
        auto data = std::make_shared<Data>(stored->top().get<DataAsset>().data_);
        data->name = std::filesystem::path(path).filename().string();
        return data;
    }

    void describe(Fields& f) override { data_.describe(f); }

private:
    Data data_;
};

}  // namespace legions
