/*
 * Starts the game and carries it into the background and back. Constructing the application puts
 * in the hooks through which lower modules reach the ones above them, so they are in place before
 * the launch callback runs. The launch makes a view if there is none, fits the design resolution
 * to its frame, adds the hot-update folder and runs the logo scene. The design size and resource
 * set are static, so the fitting needs no application object.
 */
#include "AppDelegate.h"

#include "AppLinkHooks.h"
#include "AppLoginHooks.h"
#include "AppRoutes.h"
#include "AppStoreHooks.h"
#include "Communication/SocketCommunicator.h"
#include "GuideModule/GuideManager.h"
#include "LoginModule/Screens/SceneLogo.h"
#include "SDKComponent.h"
#include "UpgradeModule/Package/UpdateStore.h"
#include "Utils/Device/SystemUtils.h"
#include "Widget/GuideHook.h"
#include "engine/AudioEngine.h"
#include "engine/Director.h"
#include "engine/FileUtils.h"
#include "engine/Log.h"
#include "engine/View.h"

#include <algorithm>

using namespace engine;

Size AppDelegate::designResolutionSize{720.0f, 720.0f};
tagResource AppDelegate::designResolutionRes = {Size{720.0f, 720.0f}, "HD"};

namespace {

const int kSdkChannel = 35;
const float kWideFrameWidth = 2436.0f;
const double kWideAspect = 2436.0 / 1125.0;
const double kCommonAspect = 16.0 / 9.0;

}  // namespace

AppDelegate::AppDelegate() {
    AppLinkHooks::install();
    AppLoginHooks::install();
    AppRoutes::install();
    AppStoreHooks::install();
    GuideHook::set([](int interfaceId) { GuideManager::getInstance()->startGuide(interfaceId); },
                   [](int interfaceId) { GuideManager::getInstance()->startGuideNextFrame(interfaceId); });
}

void AppDelegate::applyDesignResolution() {
    Director* director = Director::getInstance();
    View* view = director->getView();
    const Size frame = view->getFrameSize();
    engine::log("ScreenSize width:%f, height:%f", frame.width, frame.height);

    // An exact compare: only the one wide device family gets its own factor.
    const bool wideFrame = frame.width == kWideFrameWidth;
    // The factor stretches the square 720 base into a design width: 16:9 gives 1280 by 720, and a
    // frame 2436 wide gives 720 * 2.1653, about 1559 by 720.
    const double k = wideFrame ? kWideAspect : kCommonAspect;
    engine::log("ScreenSize width:%f,,, %f   %d", frame.width, k, wideFrame ? 1 : 0);

    const float aspect = frame.width / frame.height;
    const float designWidth = static_cast<float>(designResolutionSize.width * k);
    const float designHeight = designResolutionSize.height;
    // A 1024x768 frame, about 1.33, takes SHOW_ALL; 1920x1080, about 1.78, takes NO_BORDER.
    if (aspect < 1.5f || aspect > 2.0f) {
        view->setDesignResolutionSize(designWidth, designHeight, ResolutionPolicy::SHOW_ALL);
    } else {
        view->setDesignResolutionSize(designWidth, designHeight, ResolutionPolicy::NO_BORDER);
    }

    const Size& res = designResolutionRes.size;
    // With both sizes at 720 the two ratios are 1 and k * k, about 3.16 for 16:9, so the smaller
    // one, 1, becomes the scale.
    float scale = std::min(static_cast<float>(res.height / designResolutionSize.height),
                           static_cast<float>(res.width * k * k / designResolutionSize.width));
    director->setContentScaleFactor(scale);
    engine::log("setContentScaleFactor fscale: %f, res.size(%f, %f), deSize(%f, %f)", scale, res.width * k, res.height,
                designResolutionSize.width * k, designResolutionSize.height);

    // Other long frames are set a second time, over the values above: 2400x1080, about 2.22, ends
    // with a 720x720 design and FIXED_HEIGHT. The 2436 frame is left out to keep its wider design.
    if (aspect >= 2.0f && !wideFrame) {
        view->setDesignResolutionSize(designResolutionSize.width, designResolutionSize.height,
                                      ResolutionPolicy::FIXED_HEIGHT);
        scale = std::min(res.width / designResolutionSize.width, res.height / designResolutionSize.height);
        director->setContentScaleFactor(scale);
    }
}

bool AppDelegate::applicationDidFinishLaunching() {
    Director* director = Director::getInstance();
    if (!director->getView()) director->setView(View::create("My Game"));

    // The fit reads the frame from the view, so it must follow setView; it precedes the logo so
    // that the scene is built with the resolution already set.
    applyDesignResolution();
    director->setDisplayStats(false);
    // 0.02 seconds a frame, which is 50 frames a second.
    director->setAnimationInterval(0.02f);

    Scene* logo = SceneLogo::create();

    // Hot-updated files shadow the ones shipped with the package.
    FileUtils* files = FileUtils::getInstance();
    files->addSearchPath(files->getWritablePath() + UpdateStore::kResourcesFolder, true);

    if (SystemUtils::getChannelId() == kSdkChannel) SDKComponent::getInstance();

    director->runWithScene(logo);
    // The result is dropped: the call makes sure the communicator exists by the end of the launch.
    SocketCommunicator::getInstance();
    return true;
}

// Each stop here has its counterpart in applicationWillEnterForeground; a new one needs its own
// there.
void AppDelegate::applicationDidEnterBackground() {
    Director::getInstance()->stopAnimation();
    AudioEngine::getInstance()->pauseBackgroundMusic();
    AudioEngine::getInstance()->pauseAllEffects();
}

void AppDelegate::applicationWillEnterForeground() {
    Director::getInstance()->startAnimation();
    AudioEngine::getInstance()->resumeBackgroundMusic();
    AudioEngine::getInstance()->resumeAllEffects();
}

extern "C" void vardelAppInit() {
    engine::logTag("main", "vardelAppInit: creating the application");
    new AppDelegate();
}
