// What the tests of the served planning base share: stand-ins of the base's services that
// note their calls (and refuse them on demand), declared on the stored base's proxy list,
// and an exception journal that keeps its lines.
#pragma once

#include <string>

#include "comm/invocation/Interlocuteur.h"
#include "comm/invocation/ProxyGeneriqueServiceInvocable.h"
#include "core/serialisation/DictionnaireExtensions.h"
#include "core/serialisation/ExtensionsApplication.h"
#include "model/basefiles/ZurUriz.h"
#include "services/ServiceAbsenceEleve.h"
#include "services/ServiceAdministreUtilisateur.h"
#include "services/ServiceExecutionQCM.h"
#include "services/ServiceParametresTemps.h"
#include "services/ServicePeriodeNotation.h"

namespace qv::essai_serveur {

class TServicesClotureEssai
    : public TAvecInterfaces<TObjetInterfacable, IServiceParametresTemps, IServiceExecutionQCM, IServiceAbsenceEleve,
                             IServicePeriodeNotation, IServiceAdministreUtilisateur> {
public:
  TServicesClotureEssai() : TAvecInterfaces(true) {}
  bool FEchec = false;
  const std::string& Appels() const { return FAppels; }
  void Vider() { FAppels.clear(); }

  void CloturerLesSemainesEcoulees() override { Noter("semaines"); }
  void CloturerCopiesQCMTerminees() override { Noter("qcm"); }
  void CloturerDeclarationsAbsence() override { Noter("absences"); }
  void CloturerPeriodesEcoulees() override { Noter("periodes"); }
  void SynchroniserGeneral() override { Noter("general"); }
  void SynchroniserCopieGroupeUtilisateur() override { Noter("groupes"); }
  void SynchroniserCopieUtilisateur() override { Noter("utilisateurs"); }
  void SynchroniserFamilles() override { Noter("familles"); }
  void SynchroniserSousFamilles() override { Noter("sousfamilles"); }
  void SynchroniserRelationsFamilles() override { Noter("relations"); }

private:
  void Noter(const char* AAppel) {
    if (FEchec) throw Exception("clôture refusée");
    FAppels += AAppel;
    FAppels += ' ';
  }
  std::string FAppels;
};

// AServices on the interlocutor of AZurUriz (a new one when it has none), one proxy per
// service, as a base's services are declared when its interlocutor is activated.
inline void DeclarerServicesCloture(TZurUriz& AZurUriz, TServicesClotureEssai& AServices) {
  if (!AZurUriz.Interlocuteur())
    AZurUriz.AffecterInterlocuteur(InterfaceDe<IInterlocuteur>(Creer<TInterlocuteur>(0x1000, nullptr, nullptr, false)));
  const TRef<IInterface> LImplementation = AServices.EnInterface();
  for (const TGUID& G : {IServiceParametresTemps::IID, IServiceExecutionQCM::IID, IServiceAbsenceEleve::IID,
                         IServicePeriodeNotation::IID, IServiceAdministreUtilisateur::IID}) {
    auto* LProxy = Creer<TProxyServiceLocal>(G);
    LProxy->SetImplementation(LImplementation);
    AZurUriz.Interlocuteur()->GetListeProxies().AjouterProxy(TRef<IProxyServiceInvocable>(LProxy));
  }
}

// The stand-ins declared now and again each time AZurUriz activates its interlocutor.
inline TRef<TServicesClotureEssai> SuivreServicesCloture(TZurUriz& AZurUriz) {
  TRef<TServicesClotureEssai> L(Creer<TServicesClotureEssai>());
  DeclarerServicesCloture(AZurUriz, *L);
  TServicesClotureEssai* LServices = L.Get();
  AZurUriz.Abonner(LServices, [LServices](TZurUriz& Z, TypeEvenementZurUriz E) {
    if (E == evt_GestionProxiesSurOuvertureBase) DeclarerServicesCloture(Z, *LServices);
  });
  return L;
}

// Registered in the process-wide extensions while it lives.
class TJournalExceptionsEssai {
public:
  TJournalExceptionsEssai() : FJournal(Creer<TJournal>()) {
    TSingletonDictionnaireExtensions::AjouterExtensions({IJournalException::IID}, FJournal->EnInterface());
  }
  ~TJournalExceptionsEssai() { TSingletonDictionnaireExtensions::SupprimerExtension(IJournalException::IID); }
  const std::string& Lignes() const { return FJournal->FLignes; }

private:
  struct TJournal : TAvecInterfaces<TObjetInterfacable, IJournalException> {
    TJournal() : TAvecInterfaces(true) {}
    void JournaliserException(const std::exception& E, const std::string& AContexte) override {
      FLignes += AContexte + ": " + E.what() + "\n";
    }
    void Journaliser(const std::string& AContexte, const std::string& AMessage) override {
      FLignes += AContexte + ": " + AMessage + "\n";
    }
    std::string FLignes;
  };
  TRef<TJournal> FJournal;
};

}  // namespace qv::essai_serveur
