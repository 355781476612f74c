#pragma once

#include <string>

namespace engine {
namespace ext {

class EditBox;

// What an edit box tells its owner about typing.
class EditBoxDelegate {
public:
    virtual ~EditBoxDelegate() = default;
    virtual void editBoxEditingDidBegin(EditBox*) {}
    virtual void editBoxEditingDidEnd(EditBox*) {}
    virtual void editBoxTextChanged(EditBox*, const std::string&) {}
    virtual void editBoxReturn(EditBox* editBox) = 0;
};

}  // namespace ext
}  // namespace engine
