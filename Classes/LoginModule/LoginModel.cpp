#include "LoginModule/LoginModel.h"

namespace {

}  // namespace

void LoginModel::setServerParam(const tagServerParam& param) {
    mServerParam = param;
}
