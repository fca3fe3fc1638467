#include "support/temp_data_dir.h"
