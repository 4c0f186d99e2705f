// The in-memory table of fixed-layout articles: numbers from 1 (plus an offset) with the
// lowest free number reused, hooks told of every change, and nested transactions that cost
// nothing until the first write and are undone through journals and per-row backups.
#pragma once

#include <cstdint>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "core/base/Exceptions.h"
#include "core/serialisation/InfoChamp.h"
#include "model/records/ArticleXi.h"
#include "model/records/CollectionTransactionnelle.h"
#include "model/records/HookXi.h"

namespace qv {

class TCustomXi;

class EExceptionArticleInexistant : public Exception {
public:
  EExceptionArticleInexistant(const TCustomXi* AXi, uint32_t ANumero);
  std::string ClassName() const override { return "EExceptionArticleInexistant"; }
  const TCustomXi* Xi() const { return FXi; }
  uint32_t Numero() const { return FNumero; }

private:
  const TCustomXi* FXi;
  uint32_t FNumero;
};

class TInfosTransaction;

// The scalar state of a table before a level; tables with more state extend it.
class TEtatXi : public TObjet {
public:
  ~TEtatXi() override;
  TInfosTransaction* FTransaction = nullptr;
  int32_t FNiveauxDifferes = 0;
  uint32_t FNombreArticles = 0;
  uint32_t FTranslationNum = 0;
  std::vector<TObjet*> FEtatsHooks;  // one per hook, in hook order
};

class TInfosTransaction : public TObjet {
public:
  TInfosTransaction(TEtatXi* AEtatSauve, int32_t AMarque) : FEtatSauve(AEtatSauve), FMarque(AMarque) {}
  std::unique_ptr<TEtatXi, TLibererObjet> FEtatSauve;
  int32_t FMarque;
  std::vector<TArticleXi_*> FSauvegardes, FInseres, FSupprimes;
};

// A transaction level of one table; Commit or Rollback closes it once.
class TypeTransactionXi {
public:
  explicit TypeTransactionXi(TCustomXi* AXi) : FXi(AXi) {}
  void Commit();
  void Rollback();
  TCustomXi* Xi() const { return FXi; }

private:
  TCustomXi* FXi;
};

enum TypeModeLectureArticle : uint8_t { mlNil = 0, mlException = 1, mlVide = 2, mlVide2 = 3 };

// Result codes of the last write.
inline constexpr int32_t KResultatInsere = 1, KResultatFait = 0, KResultatCreationRefusee = -2,
                         KResultatSuppressionInexistant = -3, KResultatModificationInexistant = -4,
                         KResultatModificationRefusee = -5, KResultatSuppressionRefusee = -6;

class TCustomXi : public TObjetInterfacable {
public:
  explicit TCustomXi(const TypeDescripteurArticle& ADescripteur);
  ~TCustomXi() override;

  // Writing.
  virtual uint32_t AjouterArticle(const void* AContenu);
  virtual bool ModifierArticle(uint32_t ANumero, const void* AContenu);
  virtual void TraiterArticleLu(void* /*AContenu*/) {}
  virtual bool VerifierValeursChamps(const void* AContenu, const std::vector<const TInfoChamp*>& AChamps,
                                     int32_t ALimite);
  virtual bool SupprimerArticles(TypeNumeros ANumeros);
  virtual bool PeutModifierArticle(uint32_t) { return true; }
  virtual bool PeutSupprimerArticle(uint32_t) { return true; }
  virtual void Vider();
  bool SupprimerArticle(uint32_t ANumero) { return SupprimerArticles(TypeNumeros(&ANumero, 1)); }
  std::vector<THookXi*> HooksRefusantCreation(const void* AContenu);

  // Transactions.
  virtual TypeTransactionXi TransactionImbriquee();
  virtual void Commit();
  virtual void Rollback();
  bool EnTransaction() const { return FTransaction || FNiveauxDifferes > 0; }

  // Reading.
  TArticleXi_* ArticleDeNumero(uint32_t ANumero, TypeModeLectureArticle AMode) const;
  bool LireArticle(uint32_t ANumero, void* AContenu) const;
  bool Existe(uint32_t ANumero) const { return ArticleDeNumero(ANumero, mlNil) != nullptr; }
  void VerifierExistence(uint32_t ANumero, bool AZeroAccepte) const;
  static uint32_t NombreArticles(const TCustomXi* AXi) { return AXi ? AXi->FNombreArticles : 0; }
  uint32_t NombreArticles() const { return FNombreArticles; }
  std::vector<uint32_t> Numeros() const;
  std::vector<uint32_t> NumerosExistants(TypeNumeros ANumeros) const;
  static void* GetPtrContenu(TArticleXi_* AArticle) { return ContenuArticle(AArticle); }
  void* GetPtrContenuDeNumero(uint32_t ANumero) const {
    return ContenuArticle(FListeArticles->operator[](static_cast<int32_t>(ANumero - FTranslationNum - 1)));
  }
  static const void* ContenuDeNumero(const TCustomXi* AXi, uint32_t ANumero);
  static uint32_t NumeroDeContenu(const void* AContenu) {
    return reinterpret_cast<const TArticleXi_*>(static_cast<const char*>(AContenu) - KOffsetContenuArticle)->FNumero;
  }
  static uint32_t LireCardinalChamp(const void* AContenu, int32_t AOffset);
  static void EcrireCardinalChamp(void* AContenu, int32_t AOffset, uint32_t AValeur);
  static uint8_t LireOctetChamp(const void* AContenu, int32_t AOffset);
  static void EcrireOctetChamp(void* AContenu, int32_t AOffset, uint8_t AValeur);
  uint32_t ProchainNumero() const;

  struct TypeEnumerateurNumerosXi {
    const TCustomXi* FXi;
    uint32_t FCourant;
    bool MoveNext();
    uint32_t Current() const { return FCourant; }
  };
  TypeEnumerateurNumerosXi GetEnumerator() const { return {this, FTranslationNum}; }
  // Range-for over the existing numbers, ascending.
  struct TIterateurNumerosXi {
    TypeEnumerateurNumerosXi FEnum;
    bool FValide;
    uint32_t operator*() const { return FEnum.FCourant; }
    TIterateurNumerosXi& operator++() {
      FValide = FEnum.MoveNext();
      return *this;
    }
    bool operator!=(std::default_sentinel_t) const { return FValide; }
  };
  TIterateurNumerosXi begin() const {
    TypeEnumerateurNumerosXi L = GetEnumerator();
    const bool LValide = L.MoveNext();
    return {L, LValide};
  }
  std::default_sentinel_t end() const { return {}; }

  const TInfosChamps& InfosChamps() const;
  std::vector<std::string> NomsChampsArticle() const { return InfosChamps().GetNomChamps(); }
  std::unique_ptr<TComparateurChamps> ComparateurChamps(const std::vector<std::string>& AChamps) const;
  void CopierContenu(const void* ASource, void* ADestination) const { FDescripteur.Copier(ASource, ADestination); }
  void ViderEnregistrement(void* AContenu) const { FDescripteur.Vider(AContenu); }
  void* AllouerBufferTmp() { return FAllocateurBufferTmp.AllouerBuffer(); }
  void LibererBufferTmp(void* ABuffer) { FAllocateurBufferTmp.LibererBuffer(ABuffer); }

  // Hooks (owned by the table).
  void AjouterHook(THookXi* AHook) { FHooks.push_back(AHook); }
  void RetirerHook(THookXi* AHook);
  void LibererHooks();
  const std::vector<THookXi*>& Hooks() const { return FHooks; }

  const TypeDescripteurArticle& Descripteur() const { return FDescripteur; }
  uint32_t TranslationNum() const { return FTranslationNum; }
  const TEnsemble_Transactionnel& TableauTrous() const { return *FTableauTrous; }
  TIndexCreation_& IndexCreation() const { return *FIndexCreation; }
  THookXi* HookRefus() const { return FHookRefus; }
  int32_t CodeResultat() const { return FCodeResultat; }
  int32_t NiveauxDifferes() const { return FNiveauxDifferes; }
  const TInfosTransaction* Transaction() const { return FTransaction; }
  // The numbering offset counter of the process (for tests of the offset option).
  static void ReinitialiserCompteurDecalage();

protected:
  // For the tables that complete their field descriptions (comparers of their own).
  TInfosChamps& InfosChampsModifiables() {
    InfosChamps();
    return *FInfosChamps;
  }
  virtual TEtatXi* CreerEtat() const { return Creer<TEtatXi>(); }
  virtual void CopierEtat(TEtatXi& ADestination) const;
  virtual void RestaurerEtat(const TEtatXi& ASource);

private:
  void MaterialiserNiveau();
  void DisposerArticleSupprime(TArticleXi_* AArticle, TInfosTransaction* ANiveau);
  void FusionnerNiveau(TInfosTransaction& ANiveau, TInfosTransaction* AEnglobant);
  bool NumerosValidesPourSuppression(TypeNumeros ANumeros) const;
  uint32_t TailleLogique() const { return FNombreArticles + static_cast<uint32_t>(FTableauTrous->Count()); }

  uint32_t FTranslationNum = 0;
  TInfosTransaction* FTransaction = nullptr;
  TypeDescripteurArticle FDescripteur;
  TAllocateurBackups FAllocateurBackups;
  TAllocateurArticlesXi FAllocateurArticles;
  TAllocateurBufferTmp FAllocateurBufferTmp;
  uint32_t FNombreArticles = 0;
  std::vector<THookXi*> FHooks;
  std::unique_ptr<TListeArticlesXi, TLibererObjet> FListeArticles;
  TArticleXi_* FArticleVide = nullptr;
  std::unique_ptr<TEnsemble_Transactionnel, TLibererObjet> FTableauTrous;
  mutable std::unique_ptr<TInfosChamps> FInfosChamps;
  std::unique_ptr<TIndexCreation_, TLibererObjet> FIndexCreation;
  THookXi* FHookRefus = nullptr;
  int32_t FNiveauxDifferes = 0;
  int32_t FCodeResultat = 0;
};

// A table of the record type T.
template <class T>
class TXi : public TCustomXi {
public:
  TXi() : TCustomXi(TArticle<T>::Descripteur()) {}
  uint32_t Ajouter(const T& AContenu) { return AjouterArticle(&AContenu); }
  bool Modifier(uint32_t ANumero, const T& AContenu) { return ModifierArticle(ANumero, &AContenu); }
  T Lire(uint32_t ANumero) const {
    T L{};
    LireArticle(ANumero, &L);
    return L;
  }
  const T& Contenu(uint32_t ANumero) const {
    return *static_cast<const T*>(ContenuArticle(ArticleDeNumero(ANumero, mlException)));
  }
};

}  // namespace qv
