// The interim stored form of a planning table whose own stored form is not written yet: the
// stored record is the in-memory one, its references by number written as the idents of
// their articles and turned back into numbers on reading, its enciphered strings written as
// their stored bytes. Files written this way are for tests: the real stored forms replace
// it table by table. A reference is turned back when its article is read, so its target
// table must come before it in the order of registration.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "base/stored/ZudXiQV.h"
#include "model/basefiles/ZurUriz.h"

namespace qv {

// The serialiser of a stored record that is the in-memory one: the described fields as the
// record serialiser writes them, an enciphered string as its bytes (32-bit length, bytes),
// enciphered again on reading when the base is changing its key.
TRef<ISerialisateurParametre> SerialisateurStockeEnAttente(const TInfoType& AType, TRef<IChiffreurBase> AChiffreurBase);

// The references by number of ARecord, a record of the stored table's own table: into
// idents (AVersIdents) or back into numbers. A missing article is reported ("%s - IDENT =
// %d") and becomes 0.
void ConvertirReferencesEnAttente(TZudXi& AZud, void* ARecord, bool AVersIdents, TRef<IResultat>& AResultat);

template <class T>
class TZudXiQVEnAttente : public TZudXiQVType<T, T> {
public:
  using TZudXiQVType<T, T>::TZudXiQVType;

  TRef<ISerialisateurParametre> SerialisateurArticle(const TypeInfosArticle& AInfos) override {
    return SerialisateurStockeEnAttente(InfoType<T>(), AInfos.ChiffreurBase);
  }
  void StockeVersArticle(TRef<IResultat>& AResultat, const T& AStocke, T& AArticle, uint8_t) override {
    AArticle = AStocke;
    ConvertirReferencesEnAttente(*this, &AArticle, false, AResultat);
  }
  void ArticleVersStocke(TRef<IResultat>& AResultat, const T& AArticle, T& AStocke, uint8_t, uint32_t) override {
    AStocke = AArticle;
    ConvertirReferencesEnAttente(*this, &AStocke, true, AResultat);
  }
};

// A stored name, the version of the base from which the table is stored (up to four
// numbers), the average stored size and the server-cache flag.
struct TypeInscriptionZudQV {
  const char* Nom;
  std::array<uint32_t, 4> Version;
  uint8_t NombreNumeros;
  int32_t TailleMoyenne;
  bool CacheServeurOptimise;
};

// TZurUriz::EnregistrerTable with the version of AInscription.
TZudXi* EnregistrerTableQV(TZurUriz& AZurUriz, TClasseZudXi AClasse, TClassXiCS AClasseTable,
                           const TypeInscriptionZudQV& AInscription);

template <class T>
T RecordDeTableQV(const TXiClientServeur<T>*);

// The registration of the table TXi under its interim stored form.
template <class TXi>
TZudXi* InstancierEnAttente(TZurUriz& AZurUriz, const TypeInscriptionZudQV& AInscription) {
  using T = decltype(RecordDeTableQV(static_cast<const TXi*>(nullptr)));
  return EnregistrerTableQV(AZurUriz, ClasseZudXi<TZudXiQVEnAttente<T>>(), &TXi::ClasseStatique(), AInscription);
}

}  // namespace qv
