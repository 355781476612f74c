/*
 * Pairs each login screen's name and description with a captureless lambda, so listing the widgets
 * builds no screen until an entry's make is called.
 */
#include "widgets/LoginWidgets.h"

#include "LoginModule/Screens/LayerCreateRole.h"
#include "LoginModule/Screens/LayerLogin.h"

std::vector<NamedWidget> loginWidgets() {
    return {
        {"login", "the login screen as the game opens, its update check under way",
         [] { return static_cast<engine::Node*>(LayerLogin::create()); }},
        {"create-role", "the role creation screen",
         [] { return static_cast<engine::Node*>(LayerCreateRole::create()); }},
    };
}
