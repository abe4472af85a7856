#pragma once

#include <QList>
#include <QRect>

class QWidget;

// One widget's move from one rectangle to another.
struct GeometryMove
{
    QWidget *widget;
    QRect from;
    QRect to;
};

// Runs the moves together as "geometry" animations of one parallel group that
// deletes itself when it stops. With a duration of 0 every widget stands on its
// end rectangle when this returns.
void animateGeometries(const QList<GeometryMove> &moves, int durationMs);
