#include "app/framework/ErreurExtracteurArchive.h"

namespace qv {

QV_DECLARER_CLASSES_SERIALISABLES(TErreurExtracteurArchiveInconnu);

}  // namespace qv
