#include "staff/StaffEmploye.h"
