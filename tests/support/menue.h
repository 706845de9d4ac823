#pragma once

#include <gtest/gtest.h>

#include <string>

#include "controller/befehle.h"

// Chooses a menu entry as the user does, found by the object name of its menu item.
inline void waehleMenuepunkt(zw::ViewController& vc, const std::string& kennung) {
    const zw::MenueEintrag* e = zw::eintragMitKennung(kennung);
    if (!e) {
        ADD_FAILURE() << "kein Menüpunkt " << kennung;
        return;
    }
    zw::menueAusfuehren(vc, *e);
}
