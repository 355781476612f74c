#pragma once

#include "SmithyModule/Screens/SelectedMaterialParam.h"
#include "engine/Node.h"

#include <functional>
#include <string>

class UIToolHeader;
namespace engine::ui {
class Button;
class CheckBox;
class Layout;
class Text;
class Widget;
}  // namespace engine::ui

enum MaterialNodeSelectEvent {
    MATERIAL_NODE_SELECT_EVENT_SELECT = 0,
    MATERIAL_NODE_SELECT_EVENT_UNSELECT = 1,
};

// What one picker cell shows.
struct tagMaterialNodeParam {
    engine::ui::Widget* pClipFrame = nullptr;  // touches count only inside its inner area
    std::string strName;
    int nValue = 0;
    bool bSelected = false;
    tagSelectedMaterialParam materialParam;

    void clear() { *this = tagMaterialNodeParam(); }
};

struct tagUI_Material_Node {
    engine::ui::Layout* pRoot = nullptr;
    engine::ui::Button* pBtnRes = nullptr;
    UIToolHeader* pToolHeader = nullptr;
    engine::ui::Text* pLabName = nullptr;
    engine::ui::Text* pLabExp = nullptr;
    engine::ui::CheckBox* pCheckBoxSelect = nullptr;
};

// One unit of the material picker; a release that did not drag asks the picker to tick
// or untick it, and the check box follows the answer.
class MaterialNode : public engine::Node {
public:
    using Callback = std::function<bool(const tagSelectedMaterialParam&, MaterialNodeSelectEvent)>;
    static constexpr const char* kLayoutFile = "Image/UIEquip/UIMaterial.ExportJson";

    static MaterialNode* create(const tagMaterialNodeParam& param, Callback callback);
    using engine::Node::init;
    virtual bool init(const tagMaterialNodeParam& param, Callback callback);
    void updateParam(const tagMaterialNodeParam& param);

    const tagMaterialNodeParam& getParam() const { return m_param; }
    const tagUI_Material_Node& getUI() const { return m_ui; }

private:
    MaterialNode() = default;

    void initUI();
    void makeIcon();
    void showParam();

    tagUI_Material_Node m_ui;
    tagMaterialNodeParam m_param;
    Callback m_callback;
    bool m_bMoved = false;
};
