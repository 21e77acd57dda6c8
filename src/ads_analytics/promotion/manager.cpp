/*
 * Registers Manager as a behaviour; the class is complete in its header.
 */
#include "ads_analytics/promotion/manager.h"

REGISTER_BEHAVIOUR(Manager);
