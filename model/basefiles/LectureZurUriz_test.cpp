#include "model/basefiles/LectureZurUriz.h"
