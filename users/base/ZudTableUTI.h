// The stored forms of the users-base tables: one parent that knows the users base (so a
// conversion can reach any of its tables) and writes the count check used when the base is
// streamed to the console, a generic class over the pair (in-memory record, stored record),
// and the helpers every stored form shares: references by ident, enumeration and set bytes
// checked against their type, and the choice of the stored layout by the version read.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include <boost/describe/enumerators.hpp>
#include <boost/mp11/algorithm.hpp>

#include "core/base/Ensemble.h"
#include "core/base/Version.h"
#include "model/basefiles/ZudXiTrans.h"
#include "model/basefiles/ZurUriz.h"

namespace qv {

class TBaseXiUTI;

// What precedes the article count of a stored table streamed to the console.
inline constexpr int32_t KMarqueurControleNombreArticles = 16909060;  // 0x01020304

class TZudXiBaseUtilisateurs : public TZudXiTrans {
  QV_CLASSE(TZudXiBaseUtilisateurs, TZudXiTrans)
  // The store's base of tables must be a users base.
  TZudXiBaseUtilisateurs(TZurUrizTrans& ABase, IAccesXiClientServeur* ATable, std::string ANom,
                         TRef<ISessionDeTravail> ASessionDeTravail, std::initializer_list<uint32_t> AVersion,
                         int32_t ATailleMoyenne, bool AEnregistrerOffsets, TRef<IChiffreurBase> AChiffreurBase,
                         bool APersistanceChiffree);

  TBaseXiUTI& BaseUTI() const { return *FBaseUTI; }

  // The marker, then the number of articles of the table.
  virtual void EcrireControleNombreArticles(IFormatter& AFormateur);
  // Raises "décalage" on a wrong marker, "décalage entre nombre d'articles" when the count
  // is not the table's; answers the count.
  virtual int32_t LireControleNombreArticles(IFormatter& AFormateur);

  // The post-read action the readers of an older layout run after each article (the stored
  // table owns it).
  void AttacherActionPostLecture(TActionPostLectureArticle* AAction) {
    AjouterActionPostLecture(AAction);
    FActionPostLecture = AAction;
  }
  TActionPostLectureArticle* ActionPostLecture() const { return FActionPostLecture; }

  void ActiverActionPostLecture() {
    if (FActionPostLecture) FActionPostLecture->Activer();
  }

  // A stored ident into the number of an article of ATable; 0 with "%s - IDENT = %d" in
  // AResultat when it names no article (an ident 0 too, unless ANulAutorise).
  uint32_t NumeroDepuisIdent(TRef<IResultat>& AResultat, TXiClientServeur_* ATable, uint32_t AIdent, bool ANulAutorise);
  uint32_t IdentDepuisNumero(TRef<IResultat>& AResultat, TXiClientServeur_* ATable, uint32_t ANumero, bool ANulAutorise);
  // The table the users base associates with the genre value AOrdinal of AGenre; nil when none.
  TXiClientServeur_* TableDuGenre(const TInfoType& AGenre, uint8_t AOrdinal) const;

  // A stored ordinal of the enumeration E: outside the type, ADefaut and a conversion error
  // naming the field.
  template <class E>
  E OrdinalLu(TRef<IResultat>& AResultat, uint32_t AOrdinal, E ADefaut, std::string_view AChamp) {
    constexpr size_t LNombre = boost::mp11::mp_size<boost::describe::describe_enumerators<E>>::value;
    if (AOrdinal < LNombre) return static_cast<E>(AOrdinal);
    SignalerValeurHorsType(AResultat, AOrdinal, AChamp);
    return ADefaut;
  }
  // A stored one-byte set of E: a bit beyond the last value gives ADefaut and an error.
  template <class E, E Dernier>
  TEnsemble<E, Dernier> EnsembleLu(TRef<IResultat>& AResultat, uint8_t AOctet, TEnsemble<E, Dernier> ADefaut,
                                   std::string_view AChamp) {
    static_assert(TEnsemble<E, Dernier>::Taille == 1);
    constexpr size_t LNombre = static_cast<size_t>(Dernier) + 1;
    constexpr uint32_t LMasque = (1u << LNombre) - 1u;
    if ((AOctet & ~LMasque) != 0) {
      SignalerValeurHorsType(AResultat, AOctet, AChamp);
      return ADefaut;
    }
    TEnsemble<E, Dernier> L;
    L.Octets()[0] = AOctet;
    return L;
  }
  template <class E, E Dernier>
  static uint8_t OctetEnsemble(const TEnsemble<E, Dernier>& AEnsemble) {
    return AEnsemble.Octets()[0];
  }

private:
  void SignalerValeurHorsType(TRef<IResultat>& AResultat, uint32_t AValeur, std::string_view AChamp);

  TBaseXiUTI* FBaseUTI;
  TActionPostLectureArticle* FActionPostLecture = nullptr;
};

// The stored form of the table of T, stored as TZud. ZudVersArticle reads; ArticleVersZud
// writes into a cleared stored record.
template <class T, class TZud>
class TZudXiBaseUtilisateursType : public TZudXiBaseUtilisateurs {
public:
  using TZudXiBaseUtilisateurs::TZudXiBaseUtilisateurs;
  using TypeArticle = T;
  using TypeZud = TZud;

  virtual void ZudVersArticle(TRef<IResultat>& AErreurs, const TZud& AZud, T& AArticle) = 0;
  virtual void ArticleVersZud(TRef<IResultat>& AErreurs, const T& AArticle, TZud& AZud) = 0;

  TRef<ISerialisateurParametre> SerialisateurArticle(const TypeInfosArticle&) override {
    return SerialisateurDeType(InfoType<TZud>());
  }
  TRef<IResultat> ConvertirDepuisStocke(const void* AStocke, void* AArticle, uint8_t) override {
    TRef<IResultat> L;
    ZudVersArticle(L, *static_cast<const TZud*>(AStocke), *static_cast<T*>(AArticle));
    return L;
  }
  TRef<IResultat> ConvertirVersStocke(const void* AArticle, void* AStocke, uint8_t, uint32_t) override {
    TZud& LZud = *static_cast<TZud*>(AStocke);
    LZud = TZud{};
    TRef<IResultat> L;
    ArticleVersZud(L, *static_cast<const T*>(AArticle), LZud);
    return L;
  }
};

// An older layout: read, never written.
template <class T, class TZud>
class TZudXiBaseUtilisateursTypeAncien : public TZudXiBaseUtilisateursType<T, TZud> {
public:
  using TZudXiBaseUtilisateursType<T, TZud>::TZudXiBaseUtilisateursType;
  void ArticleVersZud(TRef<IResultat>& AErreurs, const T&, TZud&) override {
    this->ErreurConversionSerialisation(AErreurs, "Une version ancienne d'une table ne peut pas être écrite");
  }
};

// One older layout: its class serves the files whose version is below Borne.
struct TypeFormeAncienne {
  TypeVersion Borne;
  TClasseZudXi Classe;
};

// The first layout (from the oldest) whose bound is above AVersion, else ACourante. Versions
// compare number by number; a version that begins another is the smaller.
TClasseZudXi ChoisirFormeStockee(const TypeVersion& AVersion, const std::vector<TypeFormeAncienne>& AAnciennes,
                                 TClasseZudXi ACourante);

// The instancier of a users-base table: one class operation that registers its stored form.
#define QV_INSTANCIATEUR_UTI(TABLE)                                                                    \
  class TInstanciateur##TABLE {                                                                        \
  public:                                                                                              \
    static TZudXi* Instancier(TZurUriz& AZurUriz, int32_t ATailleMoyenne, bool ACacheServeurOptimise); \
  };

// What every instancier does: the layout for the version being read, registered with the
// store from AApparition on; nil when the store made no stored form.
TZudXi* InstancierTableUTI(TZurUriz& AZurUriz, const std::vector<TypeFormeAncienne>& AAnciennes, TClasseZudXi ACourante,
                           TClassXiCS AClasseTable, const std::string& ANom, std::initializer_list<uint32_t> AApparition,
                           int32_t ATailleMoyenne, bool ACacheServeurOptimise);

}  // namespace qv
