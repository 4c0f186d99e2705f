// The verification of a whole loaded base: one table verifier per table that has checks,
// run references first and specific checks second, on demand, in the background from the
// main loop (only after a change, at most every two seconds) and at the end of a reading.
// What it finds goes back as one result and to the base's error reporter.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "comm/invocation/Methode.h"
#include "core/base/Publisher.h"
#include "core/base/ServicesApplication.h"
#include "model/records/PublisherBaseXi.h"
#include "model/records/VerificationArticle.h"

namespace qv {

class TBaseXi;

struct IVerifiable : IInterface {
  QV_INTERFACE("{8DA79C1D-901D-4D7B-A53C-B7C615F57A0A}");
  virtual void ApresVerification(IOptionsVerification* AOptions, IResultat* AResultat) = 0;
  virtual bool GetVerificationActive() = 0;
  virtual void SetVerificationActive(bool AActive) = 0;
  virtual TRef<IResultat> Verifier(IOptionsVerification* AOptions) = 0;
};

using TypeSurChangementVerifiable = TypeMethode<void(IVerifiable*)>;

class TCustomVerifiable : public TAvecInterfaces<TObjetInterfacable, IVerifiable> {
public:
  TCustomVerifiable(TypeOptionsVerification AOptionsParDefaut, bool AAutoLiberation)
      : TAvecInterfaces(AAutoLiberation), FOptionsParDefaut(AOptionsParDefaut) {}
  void ApresVerification(IOptionsVerification*, IResultat*) override { FVerificationActive = false; }
  bool GetVerificationActive() override { return FVerificationActive; }
  void SetVerificationActive(bool AActive) override;
  TRef<IResultat> Verifier(IOptionsVerification*) override { return nullptr; }

protected:
  bool FVerificationActive = true;
  TypeSurChangementVerifiable FSurChangement;
  TypeOptionsVerification FOptionsParDefaut;
};

// A check of the whole base; the product declares none so far.
class TVerificateurGlobal : public TObjet {
public:
  explicit TVerificateurGlobal(TBaseXi* ABaseXi) : FBaseXi(ABaseXi) {}
  virtual TRef<IErreur> Tester(IOptionsVerification* AOptions) = 0;
  virtual TRef<IErreur> Corriger(IOptionsVerification* AOptions) = 0;
  TRef<IErreur> Verifier(IOptionsVerification* AOptions);

protected:
  TBaseXi* FBaseXi;
};

// The base's error reporter, as the verifier sees it.
struct ISignaleurErreursBase : IInterface {
  QV_INTERFACE("{0C7B53A2-5E61-4F8D-9A2B-6D3E8F1C4B70}");
  virtual void Signaler(const std::string& ATitre, IResultat* AResultat, const std::string& AIdentifiant,
                        bool AToujours, bool AArrierePlan) = 0;
  virtual void Retirer(const std::string& AIdentifiant) = 0;
};

class TVerificateurBase;

// Runs the background verification from the main-loop pass.
class TServiceVexorVerificateurBase : public TServiceVexorNonReentrant {
public:
  explicit TServiceVexorVerificateurBase(TVerificateurBase* AVerificateur) : FVerificateur(AVerificateur) {}
  bool Executer() override;

private:
  TVerificateurBase* FVerificateur;  // not owned
};

class TVerificateurBase : public TCustomVerifiable {
public:
  TVerificateurBase(TBaseXi* ABaseXi, TypeOptionsVerification AOptionsArrierePlan, bool AVerifierFinLecture,
                    TRef<ISignaleurErreursBase> ASignaleur);
  ~TVerificateurBase() override;
  // Declares the verifiers, registers the service, then switches background runs off.
  void AfterConstruction() override;

  void ApresVerification(IOptionsVerification*, IResultat*) override {}
  // Nil options: a background run (throttled, only after a change).
  TRef<IResultat> Verifier(IOptionsVerification* AOptions) override;
  // Corrections are applied only when the caller asks for them.
  TRef<IResultat> VerifierFinLecture(bool ACorriger = false);

  // A second verifier of one table class raises.
  void AjouterVerificateurTable(TVerificateurTable* AVerificateur);
  void AjouterVerificateurGlobal(TVerificateurGlobal* AVerificateur);
  // Raises when the table has no verifier.
  TVerificateurTable* VerificateurDeTable(const TXiClientServeur_* ATable) const;
  const std::string& Identifiant() const { return FIdentifiant; }
  bool Modifiee() const { return FModifiee; }
  IServiceVexor* ServiceBoucle() const { return FServiceBoucle.Get(); }

protected:
  virtual void DeclarerVerificateurs() = 0;
  virtual void CompleterVerificateurs() {}
  TBaseXi* FBaseXi;

private:
  template <class T>
  using TPropre = std::unique_ptr<T, TLibererObjet>;

  void SurChangement(IVerifiable* AVerifiable);
  void SurParametre(TPublisher&, TypeCheminEvenement, void*) { FModifiee = true; }
  void SurOperation(const TypeOperationXi&) { FModifiee = true; }
  TRef<IResultat> PasseReferencements(IOptionsVerification& AOptions, TypeArticlesEnErreur* AEnErreur, bool& AInterrompu);
  TRef<IResultat> PasseSpecifique(IOptionsVerification& AOptions, TypeArticlesEnErreur* AEnErreur, bool& AInterrompu);
  void ListerCouts(int64_t ADebut) const;
  bool Interrompre(TypeOptionsVerification AOptions) const;

  std::map<std::string, TPropre<TVerificateurTable>> FVerificateursTables;
  std::vector<TPropre<TVerificateurGlobal>> FVerificateursGlobaux;
  bool FVerifierFinLecture;
  TRef<IServiceVexor> FServiceBoucle;
  int64_t FProchaineVerification = 0;
  bool FModifiee = false;
  std::string FIdentifiant;
  TRef<ISignaleurErreursBase> FSignaleur;
  bool FAbonne = false;
};

}  // namespace qv
