#pragma once

// The settings dialogs of the pages and the add-event button.
#include "dialogs/addeventbutton.h"
#include "dialogs/clientsettings.h"
#include "dialogs/editsimprofile.h"
#include "dialogs/eventschedule.h"
#include "dialogs/serveraccesssettings.h"
