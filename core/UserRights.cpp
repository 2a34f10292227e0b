/*
 * Resets a record by assigning a default-built one, so the header's initialisers remain the only
 * list of defaults.
 */
#include "core/UserRights.h"

void UserRights::Clear() {
    *this = UserRights();
}
