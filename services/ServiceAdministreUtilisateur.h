// The service of a planning base that brings its copies of the users base up to date.
#pragma once

#include "core/base/ObjetInterfacable.h"

namespace qv {

struct IServiceAdministreUtilisateur : IInterface {
  QV_INTERFACE("{D63E0EBC-3B26-4041-AE0C-B083254C80B9}");
  virtual void SynchroniserGeneral() = 0;
  virtual void SynchroniserCopieGroupeUtilisateur() = 0;
  virtual void SynchroniserCopieUtilisateur() = 0;
  virtual void SynchroniserFamilles() = 0;
  virtual void SynchroniserSousFamilles() = 0;
  virtual void SynchroniserRelationsFamilles() = 0;
};

}  // namespace qv
