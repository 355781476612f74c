/*
 * Keeps a non-owning pointer to the latest constructed Application; getInstance returns null when
 * none is registered.
 */
#include "engine/Application.h"

namespace engine {

namespace {

Application* current = nullptr;

}  // namespace

Application::Application() { current = this; }

Application::~Application() {
    if (current == this) current = nullptr;
}

Application* Application::getInstance() { return current; }

}  // namespace engine
