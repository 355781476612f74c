#pragma once

// Releases every single instance that belongs to one login, so that the next login
// starts from empty stores and fresh data tables.
class DataCollection {
public:
    static void clearData();
};
