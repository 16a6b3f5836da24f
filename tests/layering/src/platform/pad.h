/*
 * Declares Pad, a QWidget subclass that adds no members of its own.
 */
#pragma once
#include <QWidget>

class Pad : public QWidget {};
