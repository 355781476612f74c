#pragma once

#include "engine/Application.h"
#include "engine/Geometry.h"

// A resource set: the size the art is made for and the folder that holds it.
struct tagResource {
    engine::Size size;
    char directory[128];
};

// The application object: the engine drives the game's life cycle through it.
class AppDelegate : public engine::Application {
public:
    AppDelegate();
    ~AppDelegate() override = default;

    bool applicationDidFinishLaunching() override;
    void applicationDidEnterBackground() override;
    void applicationWillEnterForeground() override;

    // The base design size and the resource set, shared by the whole process.
    static engine::Size designResolutionSize;
    static tagResource designResolutionRes;

    // The design resolution, fit and content scale the launch sets from the view's frame;
    // a screen shown without the launch lays itself out through it too.
    static void applyDesignResolution();
};

// The app-init entry the platform calls when the library is loaded: logs one line under
// the tag "main" and creates the one application object.
extern "C" void vardelAppInit();
