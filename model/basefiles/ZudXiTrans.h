// The stored form of a table in a base with a file: each creation, modification and
// deletion of an article is announced to the subscribers of the base of tables and, once
// accepted, becomes a modification command of the base; a command received from elsewhere
// is applied unless a transaction is open (it is then played when the transaction ends).
// TZudXiTransType binds a stored form to the in-memory record T and the stored record TZud.
#pragma once

#include <string>

#include "model/basefiles/ZurUrizTrans.h"
#include "model/records/ZudDonnee.h"

namespace qv {

class TZudXiTrans : public TZudXi {
  QV_CLASSE(TZudXiTrans, TZudXi)
  // Registered by a transactional base only (EnregistrerTable).
  using TypeBaseFichier = TZurUrizTrans;
  TZudXiTrans(TZurUrizTrans& ABase, IAccesXiClientServeur* ATable, std::string ANom, TRef<ISessionDeTravail> ASessionDeTravail,
              std::initializer_list<uint32_t> AVersion, int32_t ATailleMoyenne, bool AEnregistrerOffsets,
              TRef<IChiffreurBase> AChiffreurBase, bool APersistanceChiffree);

  TZurUrizTrans& Base() const { return FBase; }

  void AvantCreationArticle(const void* AArticle) override;
  void ApresCreationArticle(uint32_t ANumero) override { Annoncer(2, {&ANumero, 1}, {}); }
  void AvantModificationArticle(uint32_t ANumero, const void* AArticle) override;
  void ApresModificationArticle(uint32_t ANumero) override { Annoncer(4, {&ANumero, 1}, {}); }
  void AvantSuppressionArticles(TypeNumeros ANumeros) override { Annoncer(5, ANumeros, {}); }
  void ApresSuppressionArticles(TypeNumeros ANumeros) override { Annoncer(6, ANumeros, {}); }
  void ArticleCree(uint32_t ANumero) override;
  void ArticleModifie(uint32_t ANumero) override;
  void ArticlesSupprimes(TypeNumeros ANumeros) override;
  // Inside a transaction: "Tentative de modification de la base pendant une transaction.",
  // after marking the outermost level so that it plays the held-back flow when it ends.
  TRef<IResultat> ExecuterCommande(TCommandeModification& ACommande) override;

private:
  bool EmissionPossible();
  void Annoncer(uint8_t AGenre, std::span<const uint32_t> ANumeros, std::span<const void* const> AArticles);

  TZurUrizTrans& FBase;
};

// What both stored record kinds share: the stored record is read and converted.
template <class T, class TZud>
class TZudXiTransLecture : public TZudXiTrans {
public:
  using TZudXiTrans::TZudXiTrans;

  // Mode 0 reading or creation, 1 writing or modification.
  virtual void StockeVersArticle(TRef<IResultat>& AResultat, const TZud& AStocke, T& AArticle, uint8_t AMode) = 0;

  TRef<ISerialisateurParametre> SerialisateurArticle(const TypeInfosArticle&) override {
    return SerialisateurDeType(InfoType<TZud>());
  }
  TRef<IResultat> ConvertirDepuisStocke(const void* AStocke, void* AArticle, uint8_t AMode) override {
    TRef<IResultat> L;
    StockeVersArticle(L, *static_cast<const TZud*>(AStocke), *static_cast<T*>(AArticle), AMode);
    return L;
  }
};

template <class T, class TZud>
class TZudXiTransType : public TZudXiTransLecture<T, TZud> {
public:
  using TZudXiTransLecture<T, TZud>::TZudXiTransLecture;

  virtual void ArticleVersStocke(TRef<IResultat>& AResultat, const T& AArticle, TZud& AStocke, uint8_t AMode,
                                 uint32_t ANumero) = 0;

  TRef<IResultat> ConvertirVersStocke(const void* AArticle, void* AStocke, uint8_t AMode, uint32_t ANumero) override {
    TZud& LStocke = *static_cast<TZud*>(AStocke);
    // Nothing of the previous article may leak into this one.
    LStocke = TZud{};
    TRef<IResultat> L;
    ArticleVersStocke(L, *static_cast<const T*>(AArticle), LStocke, AMode, ANumero);
    return L;
  }
};

// A stored record of an older version: read and converted, never written.
template <class T, class TZud>
class TZudXiTransTypeAncien : public TZudXiTransLecture<T, TZud> {
public:
  using TZudXiTransLecture<T, TZud>::TZudXiTransLecture;

  TRef<IResultat> ConvertirVersStocke(const void*, void*, uint8_t, uint32_t) override {
    TRef<IResultat> L;
    this->ErreurConversionSerialisation(L, "Une version ancienne d'une table ne peut pas être écrite");
    return L;
  }
};

}  // namespace qv
