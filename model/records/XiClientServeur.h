// The client/server table every business table is an instance of: an article table whose
// records carry an "Ident" given by the table and never changed, whose reference fields
// are tested before every write and protect their targets against deletion, and whose
// writes may be handed to a persistence delegate that turns them into commands.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "core/base/Exceptions.h"
#include "core/base/Interface.h"
#include "core/base/Liste.h"
#include "core/crypto/ChaineChiffree.h"
#include "core/crypto/ChiffreurBase.h"
#include "model/records/ChampTri.h"
#include "model/records/CustomXi.h"
#include "model/records/IndexComparaison.h"
#include "model/records/PersistanceXi.h"
#include "model/records/Referencement.h"

namespace qv {

class TXiClientServeur_;
using TClassXiCS = TClasse;

// The failures of a client/server table write.
QV_DECLARER_EXCEPTION(EOperationImpossibleCS, Exception);

class EExceptionReferencementInvalide : public EOperationImpossibleCS {
public:
  explicit EExceptionReferencementInvalide(TReferencements AReferencements);
  std::string ClassName() const override { return "EExceptionReferencementInvalide"; }
  const TReferencements& Referencements() const { return FReferencements; }

private:
  TReferencements FReferencements;
};

class EExceptionModificationIdent : public Exception {
public:
  EExceptionModificationIdent();
  std::string ClassName() const override { return "EExceptionModificationIdent"; }
};

class EExceptionModificationImpossible : public EOperationImpossibleCS {
public:
  EExceptionModificationImpossible();
  std::string ClassName() const override { return "EExceptionModificationImpossible"; }
};

class EExceptionCreationImpossible : public EOperationImpossibleCS {
public:
  explicit EExceptionCreationImpossible(const TXiClientServeur_* ATable);
  std::string ClassName() const override { return "EExceptionCreationImpossible"; }
  const TXiClientServeur_* Table() const { return FTable; }

private:
  const TXiClientServeur_* FTable;
};

class EExceptionReferencementArticleSurSuppression : public EOperationImpossibleCS {
public:
  EExceptionReferencementArticleSurSuppression(const TXiClientServeur_* ATable, uint32_t ANumeroArticle,
                                               const TReferencements& AReferencements);
  std::string ClassName() const override { return "EExceptionReferencementArticleSurSuppression"; }
  const TXiClientServeur_* Table() const { return FTable; }
  uint32_t NumeroArticle() const { return FNumeroArticle; }
  // The references that point at the article (looked for only with the debug option).
  const TReferencements& ReferencementsInverses() const { return FReferencementsInverses; }

private:
  const TXiClientServeur_* FTable;
  uint32_t FNumeroArticle;
  TReferencements FReferencementsInverses;
};

// The table does not hold its delegate: the delegate clears itself before it goes.
struct IXiClientServeur : IInterface {
  QV_INTERFACE("{A2413BD6-3364-4962-806E-9F975AB2BE78}");
  virtual IPersistanceXi* GetDelegueModifications() = 0;
  virtual void SetDelegueModifications(IPersistanceXi* APersistance) = 0;
};

// Options of ModifierArticleControle / ControlerModification.
inline constexpr uint32_t KModifReferenceValideAcceptee = 1;  // a changed reference passes when valid
inline constexpr uint32_t KModifIdentAcceptee = 2;            // the ident may change

// The last 200,000 idents mark local articles, never stored.
inline constexpr uint32_t KPremierIdentReserve = 4294767296u;
inline bool EstIdentReserve(uint32_t AIdent) { return AIdent >= KPremierIdentReserve; }
inline bool EstIdentNonReserve(uint32_t AIdent) { return !EstIdentReserve(AIdent); }

struct TypeCibleArticle {
  TXiClientServeur_* Table = nullptr;
  uint32_t Numero = 0;
  friend bool operator==(const TypeCibleArticle&, const TypeCibleArticle&) = default;
};

// A scratch record of a table, given back on every path.
class TBufferTmpXi {
public:
  explicit TBufferTmpXi(TCustomXi& AXi) : FXi(AXi), FBuffer(AXi.AllouerBufferTmp()) {}
  ~TBufferTmpXi() { FXi.LibererBufferTmp(FBuffer); }
  TBufferTmpXi(const TBufferTmpXi&) = delete;
  TBufferTmpXi& operator=(const TBufferTmpXi&) = delete;
  void* Get() const { return FBuffer; }

private:
  TCustomXi& FXi;
  void* FBuffer;
};

// The table's state saved at the first write of a transaction level.
class TEtatXiClientServeur : public TEtatXi {
public:
  uint32_t FCompteurIdent = 0;
};

// Orders enciphered strings by their clear text, deciphered with the table's current
// cipher (asked at each comparison: the base's key may change). An index search compares
// the same values many times: their clear texts are kept, by stored bytes, in memory only
// (never written nor traced), dropped when the cipher changes or the cache grows too large.
class TComparateurChaineChiffreeXi : public TComparateurChaineChiffree_ {
public:
  explicit TComparateurChaineChiffreeXi(TXiClientServeur_* AXi);
  ~TComparateurChaineChiffreeXi() override;
  TRef<IChiffreur> GetChiffreur() override;
  int32_t Comparer(const void* A, const void* B) override;
  static constexpr size_t KTailleMaxCache = 1u << 17;

private:
  struct TCacheClairs;
  const std::string& Clair(const TypeChaineChiffree& AValeur, const TRef<IChiffreur>& AChiffreur);

  TXiClientServeur_* FXi;
  std::unique_ptr<TCacheClairs> FCache;
};

class TXiClientServeur_ : public TAvecInterfaces<TCustomXi, IXiClientServeur> {
  QV_CLASSE(TXiClientServeur_, TCustomXi)
  explicit TXiClientServeur_(const TypeDescripteurArticle& ADescripteur);
  ~TXiClientServeur_() override;

  // Overrides of the article table.
  uint32_t AjouterArticle(const void* AContenu) override;
  // A direct modification can change neither a reference nor the ident.
  bool ModifierArticle(uint32_t ANumero, const void* AContenu) override;
  bool VerifierValeursChamps(const void* AContenu, const std::vector<const TInfoChamp*>& AChamps,
                             int32_t ALimite) override;
  bool SupprimerArticles(TypeNumeros ANumeros) override;

  // Declared by each business table; the base calls it once every table exists.
  virtual void DeclarerReferencements() {}
  virtual void InitialiserReferencements();
  virtual TIndexComparaison_* DeclarerIndexIdent(bool AUnique) = 0;
  virtual TypeModeIndexation ModeIndexIdent() const { return modeUnique; }
  virtual void AffecterObjetAssocie(TObjet* AObjet) { FObjetAssocie = AObjet; }
  TObjet* ObjetAssocie() const { return FObjetAssocie; }
  // The key under which the base registers the table.
  TClassXiCS ClasseTable() const { return &Classe(); }
  // The class name in texts (without namespace).
  std::string NomTable() const;

  // Set by the base of tables.
  void AffecterChiffreurBase(TRef<IChiffreurBase> AChiffreurBase) { FChiffreurBase = std::move(AChiffreurBase); }
  const TRef<IChiffreurBase>& ChiffreurBase() const { return FChiffreurBase; }
  void AffecterAssocGenres(TAssocParGenreValeurEtTable* AAssoc) { FAssocGenres = AAssoc; }
  TAssocParGenreValeurEtTable* AssocGenres() const { return FAssocGenres; }

  // Idents.
  uint32_t NouvelIdent() { return ++FCompteurIdent; }
  void SetCompteurIdent(uint32_t AValeur) { FCompteurIdent = AValeur; }
  uint32_t CompteurIdent() const { return FCompteurIdent; }
  bool AvecIdent() const { return FIndexParIdent_ != nullptr; }
  uint32_t IdentDeArticle(const void* ARecord) const;
  void AffecterIdent(void* ARecord, uint32_t AIdent) const;
  uint32_t NumeroDeIdent(uint32_t AIdent);
  uint32_t IdentDeNumero(uint32_t ANumero) const;
  uint32_t NumeroDeIdentExistant(uint32_t AIdent);
  uint32_t IdentDeNumeroExistant(uint32_t ANumero) const;
  std::vector<uint32_t> IdentsDeNumeros(TypeNumeros ANumeros) const;
  std::vector<uint32_t> NumerosParIdent() const;
  uint32_t IdentLibreDepuis(uint32_t ADepart);
  uint32_t IdentLibreMaximal() { return IdentLibreDepuis(0xFFFFFFFFu); }
  std::string DebugNumeroEnIdent(uint32_t ANumero);
  TIndexComparaison_* IndexParIdent() const { return FIndexParIdent_; }
  const TInfoChamp* ChampIdent() const { return FChampIdent; }
  int32_t OffsetIdent() const { return FOffsetIdent; }

  // Writes: the entry points of every service.
  uint32_t Ajouter(const void* ARecord);
  // Gives ARecord a new ident (when the table has idents) and inserts it; on a refusal the
  // ident is given back and 0 returned. Also for the persistence delegates.
  uint32_t AjouterArticleAvecNouvelIdent(void* ARecord);
  bool Modifier(uint32_t ANumero, const void* ARecord);
  bool Supprimer(TypeNumeros ANumeros);
  bool ModifierArticleControle(uint32_t ANumero, const void* ARecord, uint32_t AOptions);
  bool ControlerModification(uint32_t ANumero, const void* ARecord, uint32_t AOptions) const;
  IPersistanceXi* GetDelegueModifications() override { return FPersistance; }
  void SetDelegueModifications(IPersistanceXi* APersistance) override { FPersistance = APersistance; }

  // References: declaration (from DeclarerReferencements).
  void DeclarerReferencement(const std::string& ANomChamp, TXiClientServeur_* ATableDest, bool ANullAutorise);
  void DeclarerReferencementParIdent(const std::string& ANomChamp, TXiClientServeur_* ATableDest, bool ANullAutorise);
  void DeclarerReferencementParGenre(const TInfoType* AInfosGenre, bool AParIdent, const std::string& ANomChamp,
                                     const std::string& ANomChampGenre, bool ANullAutorise);
  void AjouterReferencement(TReferencement* ARef);
  void AjouterReferencant(TReferencement* ARef) { FReferencants.push_back(ARef); }
  const TReferencements& Referencements() const { return FReferencements; }
  const TReferencements& Referencants() const { return FReferencants; }

  // References: questions.
  TReferencements ReferencementsInvalides(const void* ARecord) const;
  void VerifierReferences(const void* ARecord) const;
  bool EstReference(uint32_t ANumero);
  bool EstReferenceParTable(uint32_t ANumero, const TXiClientServeur_* ATable);
  bool EstReferenceParTables(uint32_t ANumero, const std::vector<const TXiClientServeur_*>& ATables);
  int32_t NombreReferences(uint32_t ANumero);
  TypeListe<uint32_t> NumerosReferencant(uint32_t ANumero, const TXiClientServeur_* ATable);
  std::vector<TypeCibleArticle> CiblesDeArticle(uint32_t ANumero) const;
  std::vector<TXiClientServeur_*> TablesReferencantes() const;
  bool TableReferencee(TClasse AClasse, TXiClientServeur_*& ATable) const;
  bool ReferenceDuChamp(const TInfoChamp* AChamp, const void* ARecord, TXiClientServeur_*& ATable,
                        uint32_t& ANumeroCible) const;
  void TransformerReferences(void* ARecord, const TTraducteurReference& ATraducteur, bool AVerifier);
  std::vector<const TInfoChamp*> ChampsAutoReference() const;
  TIndexComparaison_* AutreIndexQueIdent() const;
  TIndexComparaison_* IndexSurChampsAutoReference() const;
  TIndexComparaison_* IndexRecherche(const std::vector<const TInfoChamp*>& AChamps);

  // The base cipher's current cipher, for the enciphered string fields.
  TRef<IChiffreur> Chiffreur() const;
  TypeChaineChiffree ChiffrerChaine(const std::string& AValeur) const;
  std::string DechiffrerChaine(const TypeChaineChiffree& AChaine) const;

protected:
  TEtatXi* CreerEtat() const override { return Creer<TEtatXiClientServeur>(); }
  void CopierEtat(TEtatXi& ADestination) const override;
  void RestaurerEtat(const TEtatXi& ASource) override;
  // Must be called by the most derived constructor: asks for the ident index (virtual).
  void InitialiserIdent();

  TIndexComparaison_* FIndexParIdent_ = nullptr;  // one of the table's hooks

private:
  void VerifierAvantModification(uint32_t ANumero, const void* ARecord) const;
  void VerifierAvantSuppression(TypeNumeros ANumeros);
  bool ReferenceParmi(uint32_t ANumero, const std::vector<const TXiClientServeur_*>* ATables);
  std::vector<TReferencement*> ReferencesVersArticle(uint32_t ANumero) const;
  void DonnerComparateursChainesChiffrees();

  int32_t FOffsetIdent = -1;
  uint32_t FCompteurIdent = 0;
  TAssocParGenreValeurEtTable* FAssocGenres = nullptr;
  TReferencements FReferencements;
  TReferencements FReferencants;
  TObjet* FObjetAssocie = nullptr;
  TRef<IChiffreurBase> FChiffreurBase;
  IPersistanceXi* FPersistance = nullptr;
  const TInfoChamp* FChampIdent = nullptr;
  // An ident taken for the insertion under way, not yet part of the state a level saves.
  bool FIdentEnAttente = false;
};

// The client/server table of the record type T. Business tables derive from it.
template <class T>
class TXiClientServeur : public TXiClientServeur_ {
public:
  using TXiClientServeur_::AjouterArticle;
  using TXiClientServeur_::ModifierArticle;
  using TXiClientServeur_::Ajouter;
  using TXiClientServeur_::Modifier;

  TXiClientServeur() : TXiClientServeur_(TArticle<T>::Descripteur()) { InitialiserIdent(); }

  TIndexComparaison<T>* CreerIndex(bool AUnique, const std::vector<std::string>& AChamps,
                                   const std::string& AFiltre = "") {
    return Creer<TIndexComparaison<T>>(this, ComparateurChamps(AChamps), FiltreChampBooleen(*this, AFiltre, AUnique));
  }
  // The table's routine tells, record by record, whether and how an article is indexed.
  using TProcModeIndex = std::function<TypeModeIndexation(const T& ARecord)>;
  TIndexComparaison<T>* CreerIndex(const std::vector<std::string>& AChamps, TProcModeIndex AModeIndex) {
    return Creer<TIndexComparaison<T>>(this, ComparateurChamps(AChamps), EnvelopperModeIndex(std::move(AModeIndex)));
  }
  // The order is the routine's (-1, 0 or 1); no field takes part, so lookups compare whole keys.
  using TProcComparaison = std::function<int32_t(const T& A, const T& B)>;
  TIndexComparaison<T>* CreerIndex(bool AUnique, TProcComparaison AComparaison) {
    return Creer<TIndexComparaison<T>>(this, std::vector<const TInfoChamp*>{}, EnvelopperComparateur(std::move(AComparaison)),
                                       nullptr, ProcModeIndex(AUnique));
  }
  static TypeModeIndex EnvelopperModeIndex(TProcModeIndex AModeIndex) {
    return {[F = std::move(AModeIndex)](const void* A) { return F(*static_cast<const T*>(A)); }, modeNonUnique, nullptr};
  }
  static TComparateurContenu_ EnvelopperComparateur(TProcComparaison AComparaison) {
    return [F = std::move(AComparaison)](const void* A, const void* B, int32_t) {
      const int32_t C = F(*static_cast<const T*>(A), *static_cast<const T*>(B));
      return C < 0 ? -1 : (C > 0 ? 1 : 0);
    };
  }
  uint32_t Ajouter(const T& ARecord) { return TXiClientServeur_::Ajouter(&ARecord); }
  bool Modifier(uint32_t ANumero, const T& ARecord) { return TXiClientServeur_::Modifier(ANumero, &ARecord); }
  uint32_t AjouterArticle(const T& ARecord) { return AjouterArticle(static_cast<const void*>(&ARecord)); }
  bool ModifierArticle(uint32_t ANumero, const T& ARecord) {
    return ModifierArticle(ANumero, static_cast<const void*>(&ARecord));
  }
  bool LireArticle(uint32_t ANumero, T& ARecord) const {
    if (TCustomXi::LireArticle(ANumero, &ARecord)) return true;
    InitialiserArticle(ARecord);
    return false;
  }
  T GetArticle(uint32_t ANumero) const { return *ArticleDeNumero(ANumero, mlException); }
  const T* ArticleDeNumero(uint32_t ANumero, TypeModeLectureArticle AMode) const {
    return Contenu(TCustomXi::ArticleDeNumero(ANumero, AMode));
  }
  const T& ArticleExistant(uint32_t ANumero) const { return *ArticleDeNumero(ANumero, mlException); }
  bool TrouverArticle(uint32_t ANumero, const T*& AArticle) const {
    AArticle = ArticleDeNumero(ANumero, mlNil);
    return AArticle != nullptr;
  }
  // The articles in number (creation) order.
  std::vector<const T*> ParcoursIndexComplet() const {
    std::vector<const T*> L;
    for (uint32_t N : *this) L.push_back(ArticleDeNumero(N, mlNil));
    return L;
  }

  // Every article filled by a reader or a replay starts from the table's defaults.
  void TraiterArticleLu(void* AContenu) override {
    T L{};
    InitialiserArticle(L);
    *static_cast<T*>(AContenu) = L;
  }
  TIndexComparaison_* DeclarerIndexIdent(bool AUnique) override {
    if (OffsetIdent() < 0) return nullptr;
    FIndexIdent = CreerIndex(AUnique, {"ident"});
    return FIndexIdent;
  }
  virtual void InitialiserArticle(T& ARecord) const { ARecord = T{}; }
  TRef<IChampTri> ChampTri(const std::string& ANomChamp, TComparateurArticles AComparaison) {
    return FabriquerChampTri(*this, ANomChamp, std::move(AComparaison));
  }
  TRef<IChampTri> ChampTriAvecParente(const std::string& ANomChamp, const std::string& ANomChampParent,
                                      TComparateurArticles AComparaison) {
    return FabriquerChampTriAvecParente(*this, ANomChamp, ANomChampParent, std::move(AComparaison));
  }

protected:
  TIndexComparaison<T>* FIndexIdent = nullptr;

private:
  static const T* Contenu(const TArticleXi_* AArticle) {
    return AArticle ? static_cast<const T*>(ContenuArticle(AArticle)) : nullptr;
  }
};

}  // namespace qv
