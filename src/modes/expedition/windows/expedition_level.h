#pragma once

// What the expedition's map is made of: the level nodes and the paths between them.

#include "engine/object/component.h"
#include "tables/rows_fwd.h"

namespace legions {

class Image;
class SpriteLoader;
class SpriteSet;
class UIText;

/// The path that leads to a level; lit once the player has come that way.
class UI_Expedition_Line final : public Component {
public:
    void SetHighLight(bool lit);
    bool isLit() const;
    void describe(Fields& f) override;

private:
    Ref<Node> isHighLight_;
};

/// One level of the map: a large node with its picture, or a small one.
class UI_Expedition_Level final : public Component {
public:
    enum class LevelType { Lock, Fighting, Pass, RwdBox, None };

    void Init(const g_expedition_battle& info);
    LevelType levelType() const { return levelType_; }
    const g_expedition_battle& info() const { return *info_; }
    /// The path that leads to it, lit as its level is.
    void setLine(UI_Expedition_Line& line);

    void describe(Fields& f) override;

private:
    void showLook();
    void showRival();
    void showLine();
    void OnClick();
    void fight() const;

    Ref<SpriteLoader> icon_;
    Ref<Image> smallIcon_;
    Ref<UIText> levelName_, levelLv_, power_;
    Ref<Node> fundSources_, arrows_, lock_;
    std::shared_ptr<SpriteSet> sd_;
    Ref<UI_Expedition_Line> line_;
    LevelType levelType_ = LevelType::None;
    const g_expedition_battle* info_ = nullptr;
    bool isInited_ = false;
};

}  // namespace legions
