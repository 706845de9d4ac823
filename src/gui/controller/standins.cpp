// Weak stand-ins for operations that other folders declare but have not defined yet. Each owner's
// definition replaces its stand-in at link time.
#include "controller/standins.h"
