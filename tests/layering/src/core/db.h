/*
 * Declares the free function database(), returning a QString, and includes the Pad widget header.
 */
#pragma once
#include "platform/pad.h"

#include <QString>

QString database();
