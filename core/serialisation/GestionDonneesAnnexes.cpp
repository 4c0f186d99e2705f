#include "core/serialisation/GestionDonneesAnnexes.h"

#include "core/base/Langues.h"

#include "core/base/Exceptions.h"

namespace qv {

QV_DECLARER_CLASSES_SERIALISABLES(TGestionDonneesAnnexesComposee, TGestionDonneesAnnexesPreferencesLinguistiques,
                                  TGestionDonneesAnnexesZurUriz);

namespace {

const char KInterditExclusifPropre[] = "Opération interdite en mode usage exclusif.";
const char KInterditExclusifServeur[] = "Opération interdite lorsque le serveur est en mode usage exclusif.";
const char KInterditConsultation[] = "Opération interdite en mode consultation.";

bool A(uint32_t AAutorisations, uint32_t ABit) { return (AAutorisations & ABit) != 0; }
// A notification carries languages and is checked only when it asks for it (0x20).
bool NotificationNonControlee(uint32_t AAutorisations) {
  return A(AAutorisations, KAutorisationNotification) && !A(AAutorisations, KAutorisationNotificationControlee);
}

template <class T>
std::vector<TRef<T>> SansNil(const std::vector<TRef<T>>& AListe) {
  std::vector<TRef<T>> L;
  for (const auto& X : AListe)
    if (X) L.push_back(X);
  return L;
}

}  // namespace

TRef<IGestionDonneesAnnexes> CombinerGestionsDonneesAnnexes(const TypeGestionsDonneesAnnexes& AGestions) {
  TypeGestionsDonneesAnnexes L = SansNil(AGestions);
  if (L.size() <= 1) return L.empty() ? nullptr : L[0];
  return TRef<IGestionDonneesAnnexes>(Creer<TGestionDonneesAnnexesComposee>(std::move(L)));
}

TRef<ITransactionBackendServices> CombinerTransactionsBackendServices(const TypeTransactionsBackendServices& ATransactions) {
  TypeTransactionsBackendServices L = SansNil(ATransactions);
  if (L.size() <= 1) return L.empty() ? nullptr : L[0];
  return TRef<ITransactionBackendServices>(Creer<TTransactionBackendServicesComposee>(std::move(L)));
}

// ---- Composite

void TGestionDonneesAnnexesComposee::EcrireDonneesAnnexes(IFormatter& F, uint32_t AAutorisations) {
  for (const auto& G : FGestions) G->EcrireDonneesAnnexes(F, AAutorisations);
}

TRef<ITransactionBackendServices> TGestionDonneesAnnexesComposee::LireDonneesAnnexes(IFormatter& F, uint32_t AAutorisations) {
  TypeTransactionsBackendServices L;
  for (const auto& G : FGestions) L.push_back(G->LireDonneesAnnexes(F, AAutorisations));
  return CombinerTransactionsBackendServices(L);
}

void TGestionDonneesAnnexesComposee::Serialiser(IFormatter& F, TypeClasseFormatSerialisation AFormat) {
  F.EcrireEntier(static_cast<int32_t>(FGestions.size()));
  for (const auto& G : FGestions) F.EcrireInterface(G.Get(), AFormat);
}

void TGestionDonneesAnnexesComposee::Deserialiser(IFormatter& F, TypeClasseFormatSerialisation AFormat) {
  const int32_t N = F.LireEntier();
  if (N < 0 || N > F.GetStream().Restant()) throw EReadError("Erreur de lecture du flux");
  FGestions.clear();
  for (int32_t I = 0; I < N; ++I) {
    TRef<IInterface> LObjet = F.LireInterface(AFormat);
    TRef<IGestionDonneesAnnexes> LGestion = Interroger<IGestionDonneesAnnexes>(LObjet);
    if (LObjet && !LGestion) throw EConvertError("Interface non supportée");
    FGestions.push_back(LGestion);
  }
}

void TTransactionBackendServicesComposee::Debuter(IJournalInvocationsServices* AJournal) {
  for (size_t I = 0; I < FTransactions.size(); ++I) {
    try {
      FTransactions[I]->Debuter(AJournal);
    } catch (...) {
      for (size_t K = I; K-- > 0;) FTransactions[K]->Terminer(false);
      throw;
    }
  }
}

void TTransactionBackendServicesComposee::Terminer(bool ASucces) {
  for (size_t I = FTransactions.size(); I-- > 0;) FTransactions[I]->Terminer(ASucces);
}

// ---- Language preferences

void TGestionDonneesAnnexesPreferencesLinguistiques::EcrireDonneesAnnexes(IFormatter& F, uint32_t AAutorisations) {
  if (NotificationNonControlee(AAutorisations)) return;
  const std::vector<uint16_t> L = GetLanguesUIPrefereesThread();
  F.EcrireEntier(static_cast<int32_t>(L.size()));
  for (uint16_t Langue : L) F.EcrireWord(Langue);
}

TRef<ITransactionBackendServices> TGestionDonneesAnnexesPreferencesLinguistiques::LireDonneesAnnexes(IFormatter& F,
                                                                                                     uint32_t AAutorisations) {
  if (NotificationNonControlee(AAutorisations)) return nullptr;
  const int32_t N = F.LireEntier();
  if (N < 0 || static_cast<int64_t>(N) * 2 > F.GetStream().Restant()) throw EReadError("Erreur de lecture du flux");
  std::vector<uint16_t> L(static_cast<size_t>(N));
  for (uint16_t& Langue : L) Langue = F.LireWord();
  return TRef<ITransactionBackendServices>(Creer<TTransactionBackendServicesPreferencesLinguistiques>(std::move(L)));
}

void TTransactionBackendServicesPreferencesLinguistiques::Debuter(IJournalInvocationsServices*) {
  FLanguesPrecedentes = GetLanguesUIPrefereesThread();
  DefinirLanguesPrefereesThread(FLangues);
}

void TTransactionBackendServicesPreferencesLinguistiques::Terminer(bool) { DefinirLanguesPrefereesThread(FLanguesPrecedentes); }

// ---- Base

TGestionDonneesAnnexesZurUriz::TGestionDonneesAnnexesZurUriz(TRef<IBaseDonneesAnnexes> AZurUriz, TRef<ISessionCourante> ASessionCourante)
    : TAvecInterfaces(true), FZurUriz(std::move(AZurUriz)), FSessionCourante(std::move(ASessionCourante)) {
  if (!FSessionCourante) return;
  FEtatModeExclusif = FZurUriz->EtatModeExclusif();
  if (!FEtatModeExclusif) throw Exception(Formater("Extension non recensée %s", {IConsultationEtatModeExclusif::IID.EnChaine()}));
}

bool TGestionDonneesAnnexesZurUriz::ControlesActifs(uint32_t AAutorisations) const {
  return FEtatModeExclusif && FSessionCourante && !A(AAutorisations, KAutorisationSansControleExclusif) &&
         !NotificationNonControlee(AAutorisations);
}

void TGestionDonneesAnnexesZurUriz::EcrireDonneesAnnexes(IFormatter& F, uint32_t AAutorisations) {
  if (ControlesActifs(AAutorisations)) {
    if (FEtatModeExclusif->GetModeExclusifServeur()) {
      if (FEtatModeExclusif->GetModeExclusifClient()) {
        if (!A(AAutorisations, KAutorisationPendantExclusifPropre)) throw Exception(KInterditExclusifPropre);
      } else if (!A(AAutorisations, KAutorisationPendantExclusifAutrui)) {
        throw Exception(KInterditExclusifServeur);
      }
    }
    if (!A(AAutorisations, KAutorisationConsultation) && SessionConsultation()) throw Exception(KInterditConsultation);
  }
  if (A(AAutorisations, KAutorisationNotification) || A(AAutorisations, KAutorisationSansDonneesBase)) return;
  F.EcrireBoolean(FZurUriz && FZurUriz->EtatTransactionBase());
}

TRef<ITransactionBackendServices> TGestionDonneesAnnexesZurUriz::LireDonneesAnnexes(IFormatter& F, uint32_t AAutorisations) {
  const bool LControles = ControlesActifs(AAutorisations);
  if (LControles && FEtatModeExclusif->GetModeExclusifServeur() &&
      !A(AAutorisations, KAutorisationPendantExclusifPropre | KAutorisationPendantExclusifAutrui))
    throw Exception(KInterditExclusifServeur);
  if (A(AAutorisations, KAutorisationNotification) || A(AAutorisations, KAutorisationSansDonneesBase)) return nullptr;
  const bool LEtat = F.LireBoolean();
  return TRef<ITransactionBackendServices>(
      Creer<TTransactionBackendServicesZurUriz>(this, FZurUriz, LEtat, AAutorisations, LControles));
}

void TGestionDonneesAnnexesZurUriz::Serialiser(IFormatter& F, TypeClasseFormatSerialisation) { F.EcrireBoolean(static_cast<bool>(FEtatModeExclusif.Get())); }

void TGestionDonneesAnnexesZurUriz::Deserialiser(IFormatter& F, TypeClasseFormatSerialisation) {
  const bool LAvecEtat = F.LireBoolean();
  TRef<IInterface> LBase;
  if (TRef<IContexteSerialisation> C = F.GetContexte()) C->TryGetInterfaceContexte("ZurUriz", LBase);
  FZurUriz = Interroger<IBaseDonneesAnnexes>(LBase);
  if (LBase && !FZurUriz) throw EConvertError("Transtypage de classe invalide");
  FSessionCourante = nullptr;
  FEtatModeExclusif = LAvecEtat && FZurUriz ? FZurUriz->EtatModeExclusif() : nullptr;
}

TTransactionBackendServicesZurUriz::TTransactionBackendServicesZurUriz(TGestionDonneesAnnexesZurUriz* AGestion,
                                                                       TRef<IBaseDonneesAnnexes> AZurUriz, bool AEtatTransaction,
                                                                       uint32_t AAutorisations, bool AControles)
    : TAvecInterfaces(true),
      FGestion(AGestion),
      FZurUriz(std::move(AZurUriz)),
      FEtatTransaction(AEtatTransaction),
      FAutorisations(AAutorisations),
      FControles(AControles) {}

void TTransactionBackendServicesZurUriz::Debuter(IJournalInvocationsServices*) {
  if (FControles && !A(FAutorisations, KAutorisationConsultation) && FGestion->SessionConsultation()) throw Exception(KInterditConsultation);
  if (!FZurUriz) throw Exception("Aucune base pour la transaction de l'appel");
  FZurUriz->ReserverEcriture();
  try {
    FTransaction = FZurUriz->DebuterTransaction(FEtatTransaction);
  } catch (...) {
    // No Terminer follows a failed start: the write reservation must not stay behind.
    FZurUriz->ViderTamponsFichier();
    throw;
  }
}

void TTransactionBackendServicesZurUriz::Terminer(bool ASucces) {
  if (FTransaction) {
    if (ASucces && !FEtatTransaction)
      FTransaction->Valider();
    else
      FTransaction->Abandonner();
    FTransaction = nullptr;
  }
  if (FZurUriz) FZurUriz->ViderTamponsFichier();
}

}  // namespace qv
