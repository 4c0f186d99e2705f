// The application object of each program: it owns the program's life cycle (Initialize,
// Executer, Finaliser, each guarded by its own error hook, the last always run) and registers
// the program's common components in the process-wide registry of extensions, removing them
// in reverse order. The console variant reports failures on one line with exit codes 1 to 3.
#pragma once

#include <initializer_list>
#include <memory>
#include <string>

#include "core/base/ContexteExecution.h"
#include "core/base/DossierSpecial.h"
#include "core/base/GestionIcu.h"
#include "core/base/InformationApplication.h"
#include "core/base/Objet.h"
#include "core/serialisation/DictionnaireExtensions.h"

namespace qv {

namespace platform {
class TBouclePrincipale;
}

struct IGestionGlobaleEvenements;
class TGestionnaireInvocateursMultiples;

// The process's exit code as the application's phases set it (0 until one fails).
int CodeSortieProcessus();
void SetCodeSortieProcessus(int ACode);

class TApplicationVexor : public TObjet {
public:
  // Either interface may be absent; the context is registered only with an information
  // object. AOrdreStrictSuppressions: the server wants removals in reverse order only.
  TApplicationVexor(TRef<IInformationApplication> AInformationApplication, TRef<IContexteExecution> AContexteExecution,
                    bool AOrdreStrictSuppressions);
  ~TApplicationVexor() override;

  // Runs the three phases; Finaliser runs whatever happened before it.
  void Execute();

  virtual void Initialize();
  virtual void Executer() = 0;
  virtual void Finaliser();
  virtual void ErreurInitialisation(const std::string& AClasse, const std::string& AMessage) = 0;
  virtual void ErreurExecution(const std::string& AClasse, const std::string& AMessage) = 0;
  virtual void ErreurFinalisation(const std::string& AClasse, const std::string& AMessage) = 0;
  virtual void AfficherAide(const std::string& AIdentifiant);
  virtual std::string TitreAide(const std::string& AIdentifiant);

  void AjouterExtension(const TGUID& AGuid, TRef<IInterface> AExtension);
  void AjouterExtensions(std::initializer_list<TGUID> AGuids, TRef<IInterface> AExtension);
  void SupprimerExtension(const TGUID& AGuid);

  // Absent is allowed for these three.
  TRef<IInformationApplication> InformationApplication() const;
  TRef<IContexteExecution> ContexteExecution() const;
  TRef<IDossierSpecial> DossierSpecial() const;
  // These raise "Extension non recensée %s" when absent.
  TRef<ISurchargeRepertoiresWindows> SurchargeRepertoires() const;
  TRef<IGestionIcu> GestionIcu() const;
  TRef<IGestionGlobaleEvenements> GestionGlobaleEvenements() const;
  TGestionnaireInvocateursMultiples& GestionnaireInvocateursMultiples() const;

  const std::string& Nom() const { return FNom; }
  TDictionnaireExtensions& DictionnaireExtensions() const { return FDictionnaireExtensions; }

private:
  std::string FNom;
  TDictionnaireExtensions& FDictionnaireExtensions;
};

// Programs that run the main loop: Executer starts the program (Demarrer), turns the loop
// until the quit, lets the main-loop services run once more and stops (Arreter) in every
// case. A start that raises EAbort ends silently; other failures go to the simple messages.
// The end of the session reaches the program as a stop signal (see the stop handlers), and
// dates are always written with explicit patterns: no system message or desktop date format
// is followed here.
class TApplicationVexorVcl : public TApplicationVexor {
public:
  TApplicationVexorVcl(TRef<IInformationApplication> AInformationApplication, TRef<IContexteExecution> AContexteExecution,
                       bool AOrdreStrictSuppressions);
  ~TApplicationVexorVcl() override;

  void Initialize() override;
  void Executer() override;
  void Finaliser() override;
  void ErreurInitialisation(const std::string& AClasse, const std::string& AMessage) override;
  void ErreurExecution(const std::string& AClasse, const std::string& AMessage) override;
  void ErreurFinalisation(const std::string&, const std::string&) override {}
  virtual void Demarrer() {}
  // Stops the application services.
  virtual void Arreter();
  // Called once when the loop receives the quit.
  virtual void SurQuitter() {}

  platform::TBouclePrincipale& Boucle() { return *FBoucle; }

private:
  std::unique_ptr<platform::TBouclePrincipale> FBoucle;
};

// Console programs: failures become one line on the standard output and an exit code.
class TApplicationVexorConsole : public TApplicationVexor {
public:
  using TApplicationVexor::TApplicationVexor;

  void Initialize() override;
  void Finaliser() override;
  void ErreurInitialisation(const std::string& AClasse, const std::string& AMessage) override;
  void ErreurExecution(const std::string& AClasse, const std::string& AMessage) override;
  void ErreurFinalisation(const std::string& AClasse, const std::string& AMessage) override;
};

// The least application: it only shows why the program cannot start. It sets no exit code.
class TApplicationMinAffichageMessage : public TApplicationVexor {
public:
  TApplicationMinAffichageMessage(std::string AMessage, const std::string& ATitre);

  void Executer() override { Afficher(FMessage); }
  void ErreurInitialisation(const std::string&, const std::string& AMessage) override { Afficher(AMessage); }
  void ErreurExecution(const std::string&, const std::string&) override {}
  void ErreurFinalisation(const std::string&, const std::string& AMessage) override { Afficher(AMessage); }

  const std::string& Titre() const { return FTitre; }

protected:
  // No message boxes here: the text goes to the standard error as "<title> : <text>".
  virtual void Afficher(const std::string& ATexte);

private:
  std::string FMessage;
  std::string FTitre;
};

}  // namespace qv
