/*
 * Passes the login's requests on to the channel SDK component and the data stores, through one
 * static object that outlives install().
 */
#include "AppLoginHooks.h"

#include "DataCollection.h"
#include "SDKComponent.h"

void AppLoginHooks::install() {
    static AppLoginHooks hooks;
    LoginHooks::install(&hooks);
}

void AppLoginHooks::sdkLogin() { SDKComponent::getInstance()->login(); }

void AppLoginHooks::submitExtraData(U8ExtraGameData* data) { SDKComponent::getInstance()->submitExtraData(data); }

void AppLoginHooks::clearLoginData() { DataCollection::clearData(); }

void AppLoginHooks::sdkLogout() { SDKComponent::getInstance()->logout(); }
