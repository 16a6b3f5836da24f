#pragma once
#include "core/db.h"
#include "platform/pad.h"
#include "run/logic/count.h"

#include <QLabel>
