/*
 * Declares count(), a free function with no arguments that returns a QString.
 */
#pragma once
#include <QString>

QString count();
