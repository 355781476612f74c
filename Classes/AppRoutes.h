#pragma once

// The one table of how screens lead to each other: sets the maker of every route.
class AppRoutes final {
public:
    // The application does it as it is made.
    static void install();
};
