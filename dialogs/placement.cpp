/*
 * Chooses one of two given points by asking reducedWindowSize() at each call.
 */
#include "placement.h"

#include "app/programsettings.h"

QPoint placeForLayout(const QPoint &normal, const QPoint &reduced)
{
    return reducedWindowSize() ? reduced : normal;
}

QPoint dialogPlace()
{
    return placeForLayout(QPoint(365, 260), QPoint(355, 180));
}
