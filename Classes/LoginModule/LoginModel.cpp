#include "LoginModule/LoginModel.h"

namespace {

LoginModel* instance = nullptr;

}  // namespace

LoginModel* LoginModel::getInstance() {
    if (!instance) instance = new LoginModel();
    return instance;
}

void LoginModel::destroyInstance() {
    delete instance;
    instance = nullptr;
}

void LoginModel::setServerParam(const tagServerParam& param) {
    mServerParam = param;
}
