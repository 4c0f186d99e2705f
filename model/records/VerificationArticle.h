// The framework that finds, and on request repairs, inconsistent articles of a base: the
// options of a run, the named reports checks fill, the checks of one article or one table,
// the correctors of dangling reference fields, and the verifier of one table that runs the
// references pass and the specific checks pass.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/base/Exceptions.h"
#include "core/base/ObjetInterfacable.h"
#include "core/serialisation/InfoChamp.h"
#include "core/serialisation/ObjetSerialisable.h"
#include "core/serialisation/Resultat.h"
#include "model/records/XiClientServeur.h"

namespace qv {

class TBaseXi;

// The option byte of a run.
using TypeOptionsVerification = uint8_t;
inline constexpr TypeOptionsVerification OV_Corriger = 1;
inline constexpr TypeOptionsVerification OV_ArretPremiereErreur = 2;
inline constexpr TypeOptionsVerification OV_ArrierePlan = 4;
inline constexpr TypeOptionsVerification OV_SansInterruption = 8;
inline constexpr TypeOptionsVerification OV_AvecRapports = 16;
inline constexpr TypeOptionsVerification OV_FinLecture = 64;

// What a run needs of the system: a millisecond clock, whether user input waits, and the
// debugger output. Tests replace them; a server has no input queue.
struct TypeEnvironnementVerification {
  std::function<int64_t()> TickCount;
  std::function<bool()> SaisieEnAttente;
  std::function<void(const std::string&)> SortieDebug;
};
TypeEnvironnementVerification& EnvironnementVerification();

class TRapportVerification : public TObjetSerialisable {
  QV_CLASSE(TRapportVerification, TObjetSerialisable)
  explicit TRapportVerification(std::string ANom = {}) : TObjetSerialisable(false), FNom(std::move(ANom)) {}
  // Called by the caller of a run before it reads the report.
  virtual void Finaliser() {}
  const std::string& Nom() const { return FNom; }

protected:
  std::string FNom;
};
using TRapportsVerification = std::vector<TRapportVerification*>;

// Article numbers of one table collected by the checks.
// It travels to a client with idents in place of numbers, its table named by its stored
// form; the name of the report does not travel.
class TRapportVerificationListeNumeros : public TRapportVerification {
  QV_CLASSE_SERIALISABLE(TRapportVerificationListeNumeros, TRapportVerification)
  TRapportVerificationListeNumeros() = default;
  explicit TRapportVerificationListeNumeros(bool) {}
  TRapportVerificationListeNumeros(std::string ANom, TXiClientServeur_* ATable)
      : TRapportVerification(std::move(ANom)), FTable(ATable) {}
  void Ajouter(uint32_t ANumero) { FNumeros.push_back(ANumero); }
  // Keeps the numbers of articles still in the table, ascending, once each.
  void Finaliser() override;
  const std::vector<uint32_t>& Numeros() const { return FNumeros; }
  TXiClientServeur_* Table() const { return FTable; }

  void Serialiser(IFormatter& AFormateur, TypeClasseFormatSerialisation AFormat) override;
  // The table is found through the formatter's context, by the name of its stored form.
  void Deserialiser(IFormatter& AFormateur, TypeClasseFormatSerialisation AFormat) override;

private:
  std::vector<uint32_t> FNumeros;
  TXiClientServeur_* FTable = nullptr;
};

struct IOptionsVerification : IInterface {
  QV_INTERFACE("{54D36AA6-CA43-401D-A86B-3360684C3DB6}");
  virtual TypeOptionsVerification GetOptions() = 0;
  virtual bool GetArret() = 0;
  virtual void SetArret(bool AArret) = 0;
  virtual TRapportsVerification GetRapports() = 0;
  // Nil without reports; an unknown name raises.
  virtual TRapportVerification* GetRapport(const std::string& ANom) = 0;
};

class TImplOptionsVerification : public TAvecInterfaces<TObjetInterfacable, IOptionsVerification> {
public:
  // Two reports of one name raise.
  TImplOptionsVerification(TypeOptionsVerification AOptions, TRapportsVerification ARapports);
  TypeOptionsVerification GetOptions() override { return FOptions; }
  bool GetArret() override { return FArret; }
  void SetArret(bool AArret) override { FArret = AArret; }
  TRapportsVerification GetRapports() override { return FRapports; }
  TRapportVerification* GetRapport(const std::string& ANom) override;
  bool Avec(TypeOptionsVerification AOption) const { return (FOptions & AOption) != 0; }

private:
  TypeOptionsVerification FOptions;
  bool FArret = false;
  std::unique_ptr<std::map<std::string, TRapportVerification*>> FRapportsParNom;
  TRapportsVerification FRapports;  // not owned
};

class TOptionsVerificationArticle : public TImplOptionsVerification {
public:
  using TImplOptionsVerification::TImplOptionsVerification;
  int32_t FNbCorrections = 0;
  bool FContinuer = true;
  bool FContinuerArticles = true;
};

TRef<IOptionsVerification> CreerOptionsVerification(TypeOptionsVerification AOptions,
                                                    TRapportsVerification ARapports = {});

// A check of the product. The product derives one class per rule.
class TVerificationUnitaire : public TObjet {
public:
  virtual TRef<IErreur> GenerationErreurStandard(const std::string& ATexte, uint32_t ANumero);
  virtual void Init(TBaseXi* ABaseXi, TXiClientServeur_* AXiObj);

  TRef<IErreur> SuppressionArticle(uint32_t ANumero);
  TRef<IErreur> ModificationArticle(uint32_t ANumero, const void* ARecord);
  // Appends the error's message and those of all its descendants, one a line.
  static void ChainerErreurEtDetruireErreurFille(std::string& ATexte, TRef<IErreur>& AErreur);

  TBaseXi* BaseXi() const { return FBaseXi; }
  TXiClientServeur_* XiObj() const { return FXiObj; }
  int64_t FTickCount = 0;  // milliseconds spent in this check

protected:
  TBaseXi* FBaseXi = nullptr;
  TXiClientServeur_* FXiObj = nullptr;
};

class TVerificationArticle : public TVerificationUnitaire {
public:
  TRef<IErreur> GenerationErreurStandard(const std::string& ATexte, uint32_t ANumero) override;
  // Nil when the article satisfies the rule.
  virtual TRef<IErreur> Tester(uint32_t ANumero, IOptionsVerification* AOptions);
  // Repairs the article; a check without a repair ends the article's loop.
  virtual TRef<IErreur> Corriger(uint32_t ANumero, IOptionsVerification* AOptions);
};

class TVerificationTable : public TVerificationUnitaire {
public:
  virtual TRef<IErreur> Tester(IOptionsVerification* AOptions);
  virtual TRef<IErreur> Corriger(IOptionsVerification* AOptions);
};

// Runs one article check on one article and appends its entry to ATexte.
struct TVerificationArticles {
  static void VerifierLArticleNumero(TVerificationArticle* AVerification, uint32_t ANumero,
                                     TOptionsVerificationArticle* AOptions, std::string& ATexte);
};

struct ICorrecteurArticle : IInterface {
  QV_INTERFACE("{1B70617B-2852-42DA-A995-C0658DFC5CBD}");
  virtual const TInfoChamp* GetInfoChamp() = 0;
  virtual bool Initialiser(TBaseXi* ABaseXi, TXiClientServeur_* AXi) = 0;
  virtual TRef<IErreur> Corriger(uint32_t ANumero) = 0;
};

class TCorrecteurArticle : public TAvecInterfaces<TObjetInterfacable, ICorrecteurArticle> {
public:
  explicit TCorrecteurArticle(std::string ANomChamp) : TAvecInterfaces(true), FNomChamp(std::move(ANomChamp)) {}
  const TInfoChamp* GetInfoChamp() override { return FInfoChamp; }
  // True when the field exists and holds an article number.
  bool Initialiser(TBaseXi* ABaseXi, TXiClientServeur_* AXi) override;
  TRef<IErreur> Corriger(uint32_t) override { return nullptr; }

protected:
  TBaseXi* FBaseXi = nullptr;
  TXiClientServeur_* FXi = nullptr;
  const TInfoChamp* FInfoChamp = nullptr;
  std::string FNomChamp;
};

class TCorrecteurSuppression : public TCorrecteurArticle {
public:
  using TCorrecteurArticle::TCorrecteurArticle;
  TRef<IErreur> Corriger(uint32_t ANumero) override;
};

class TCorrecteurModification : public TCorrecteurArticle {
public:
  TCorrecteurModification(std::string ANomChamp, uint32_t AValeur)
      : TCorrecteurArticle(std::move(ANomChamp)), FValeur(AValeur) {}
  TRef<IErreur> Corriger(uint32_t ANumero) override;

private:
  uint32_t FValeur;
};

// Articles found in error, by table class name.
using TypeArticlesEnErreur = std::map<std::string, std::vector<uint32_t>>;

// The checks and correctors of one table. The product derives one per table and declares
// them in Initialiser.
class TVerificateurTable : public TObjet {
public:
  TVerificateurTable(TBaseXi* ABaseXi, TXiClientServeur_* AXiObj, bool AAvecInitialisation = true)
      : FBaseXi(ABaseXi), FXiObj(AXiObj), FAvecInitialisation(AAvecInitialisation) {}
  ~TVerificateurTable() override;
  // Declares the checks once the most derived class exists.
  void AfterConstruction() override;
  // Descendants call it (it empties the declarations) then declare theirs.
  virtual void Initialiser();

  void AjouterVerificationArticle(TVerificationArticle* AVerification);
  void AjouterVerificationTable(TVerificationTable* AVerification);
  // Kept only when the corrector accepts the table; a second one for a field raises.
  void DeclarerCorrecteurReference(TRef<ICorrecteurArticle> ACorrecteur);
  std::string GetClassXi() const { return FXiObj->NomTable(); }
  TXiClientServeur_* XiObj() const { return FXiObj; }

  TRef<IErreur> VerifierReferencements(IOptionsVerification* AOptions, const std::vector<uint32_t>* AArticles,
                                       TypeArticlesEnErreur* AArticlesEnErreur);
  TRef<IErreur> VerifierSpecifiques(IOptionsVerification* AOptions, const std::vector<uint32_t>* AArticles,
                                    const std::vector<uint32_t>* AArticlesAIgnorer);
  void ChercherCoutMaximum(TVerificationArticle*& AVerification, int64_t& AMaximum, int32_t& ARang) const;

  const std::vector<std::unique_ptr<TVerificationArticle, TLibererObjet>>& VerificationsArticles() const {
    return FVerificateursArticles;
  }

protected:
  TBaseXi* FBaseXi;
  TXiClientServeur_* FXiObj;

private:
  bool FAvecInitialisation;
  void VerifierArticles(TOptionsVerificationArticle& AOptions, const std::vector<uint32_t>& ANumeros,
                        const std::vector<uint32_t>* AArticlesAIgnorer, bool ACout, std::string& ATexte);
  void VerifierTable(TVerificationTable& AVerification, TOptionsVerificationArticle& AOptions, std::string& ATexte);

  std::map<const TInfoChamp*, TRef<ICorrecteurArticle>> FCorrecteursArticles;
  std::vector<std::unique_ptr<TVerificationArticle, TLibererObjet>> FVerificateursArticles;
  std::vector<std::unique_ptr<TVerificationTable, TLibererObjet>> FVerificateursTable;
};

// Passes of corrections a table check or a global check may make on one run: a correction
// that never repairs must not hold the run for ever.
inline constexpr int32_t KMaxCorrectionsVerification = 3;

// The test and repair loop of a check without article, its texts chained into ATexte.
// With exception prefixes, an Exception of the test or the repair becomes a text under that
// prefix and ends the check; without, it reaches the caller.
struct TypeTextesExceptions {
  const char* Test;
  const char* Correction;
};
void BouclerVerificationSansArticle(TOptionsVerificationArticle& AOptions, const std::function<TRef<IErreur>()>& ATester,
                                    const std::function<TRef<IErreur>()>& ACorriger, std::string& ATexte,
                                    std::optional<TypeTextesExceptions> ATextesExceptions);

}  // namespace qv
