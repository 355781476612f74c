/*
 * Centres the logo, reports the opening of the game when the layer is entered, and then fades to
 * the login. init starts a timed sequence whose last step calls finish.
 */
#include "LoginModule/Screens/LayerLogo.h"

#include "LoginModule/HttpPublisher.h"
#include "LoginModule/Screens/SceneLogin.h"
#include "Utils/Device/SystemUtils.h"
#include "engine/Actions.h"
#include "engine/CreateHelper.h"
#include "engine/Director.h"
#include "engine/Sprite.h"
#include "engine/TransitionFade.h"

using namespace engine;

LayerLogo* LayerLogo::create() { return engine::createInitialised(new LayerLogo()); }

bool LayerLogo::init() {
    if (!Layer::init()) return false;
    const Size window = Director::getInstance()->getWinSize();
    // A build without the logo picture still shows an empty logo screen.
    if (Sprite* logo = Sprite::create(SystemUtils::getLogoImg())) {
        logo->setPosition(Vec2(window.width / 2, window.height / 2));
        addChild(logo);
    }
    // The steps run in order, so finish is called only after the delay of 2 seconds.
    runAction(Sequence::create({DelayTime::create(kShowSeconds), CallFunc::create([this] { finish(); })}));
    return true;
}

void LayerLogo::onEnter() {
    Layer::onEnter();
    HttpPublisher::getInstance()->sendOpenGameMsg();
}

void LayerLogo::finish() {
    // If no login scene can be made, nothing is replaced and the logo stays on screen.
    if (SceneLogin* login = SceneLogin::create()) {
        Director::getInstance()->replaceScene(TransitionFade::create(kFadeSeconds, login));
    }
}
