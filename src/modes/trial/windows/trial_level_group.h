#pragma once

#include <memory>
#include <vector>

#include "engine/object/component.h"
#include "engine/object/ref.h"
#include "tables/enums.h"

namespace legions {

class Image;
class Graphic;
class TrialData;
class TrialState;
class UIDouble;
class UIText;
class UI_Trial_Level;

/// The difficulties of the open door's type; on a day that the type is closed, a panel of its open days instead.
class UI_Trial_LevelGroup final : public Component {
public:
    void describe(Fields& f) override;

    /// Drops the panel of the type onto its open door.
    void Init(E_g_trial_type type, Node& door);
    /// Both panels leave the screen.
    void HideAll();

private:
    void onEnable() override;
    void update() override;
    void fillCells();
    void reorder();
    void arrive(Node& panel, Vec2 place);
    float centreOf(Node& door);
    void showClosedDays();

    Ref<Node> panel_, closedPanel_, grid_;
    Ref<UIText> title_, hint_, times_, closedText_;
    Ref<Image> icon_;
    Ref<UIDouble> double_;
    Ref<UI_Trial_Level> cell_;

    E_g_trial_type type_{};
    TrialState* trialSta_ = nullptr;
    std::vector<std::shared_ptr<TrialData>> levelDataL_;
    std::vector<Ref<UI_Trial_Level>> list_;
    bool isFirstRun_ = true;
};

/// One difficulty: what it needs or the best it gives, and its button to fight or sweep.
class UI_Trial_Level final : public Component {
public:
    void describe(Fields& f) override;

    void Init(std::shared_ptr<TrialData> trial);
    const TrialData& trialData() const { return *trialData_; }
    Node& button() const { return *button_; }

private:
    void onCreate() override;
    void Refresh();
    void OnClick();
    void sweep();

    Ref<Node> marker_, button_;
    Ref<Graphic> buttonLook_;
    Ref<Image> diffPicture_, sideBar_;
    Ref<UIText> title_, text_, caption_;

    std::shared_ptr<TrialData> trialData_;
    TrialState* trialSta_ = nullptr;
    Owner stateListening_;
};

/// The best that a difficulty can give, as its type tells it.
std::string bestRewardText(E_g_trial_type type, const TrialData& trial);

}  // namespace legions
