#pragma once

#include <cstdint>
#include <memory>

#include "activities/events/seven_day/seven_day_activities_state.h"
#include "player/state/util_behaviour.h"

namespace legions {

class Image;
class Sprite;
class UIComButton;
class UIItem;
class UIText;
struct UITextStyle;

/// One task of a day's label: what it asks, how far the player has come, what it pays, and a button that claims it
/// or leads to where it is done. It moves itself between the area's lists as the task is reached and claimed.
class UI_SevenDayActivities_ActivitiesPanel_Task final : public UtilBehaviour {
public:
    using TaskState = SevenDayActivitiesState::TaskState;

    void describe(Fields& f) override;

    void Init(uint8_t labelId, const g_sevenDay_activities& row, TaskState state);

private:
    static SevenDayActivitiesState& SSta() { return ps().feature<SevenDayActivitiesState>(); }

    void onDestroy() override;
    void update() override;

    void Refresh();
    void showDescription();
    void showProgress(uint32_t current);
    void showButton();
    void moveToItsList();
    void listen();

    void onButtonClick();
    void OnButtonClick_Get();
    void OnButtonClick_Go();

    Ref<UIText> m_Title, m_Desc, m_Desc_Dtailed, m_Target_Cur, m_Target_Need, m_Target_Symbol, m_ButtonName;
    std::shared_ptr<UITextStyle> style_NotEnough, style_Enough, style_BtnNormal, style_BtnIsGet;
    std::shared_ptr<Sprite> GetButtonPic;
    Ref<UIItem> m_Item;
    Ref<Node> m_Grid_Item, m_Target, m_Parent_Get, m_Parent_End;
    Ref<UIComButton> m_Button;

    uint8_t labelID = 0;
    const g_sevenDay_activities* g_taskSta = nullptr;
    std::shared_ptr<SevenDayActivityState> taskSta;
    TaskState taskState = TaskState::Go;
    bool isInitEvent = false;
    /// What was last shown: the cell redraws when the task's value, claim or place has changed.
    std::optional<uint32_t> shownValue_;
};

}  // namespace legions
