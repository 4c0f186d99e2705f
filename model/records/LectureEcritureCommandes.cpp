#include "model/records/LectureEcritureCommandes.h"

#include "core/serialisation/ExceptionSerialisable.h"

namespace qv {

namespace {

// A failing subscriber never stops the play of the commands.
void Annoncer(TypeAbonnesExecutionCommandes* AAbonnes, void (IAbonneExecutionCommandesSurClient::*AMethode)(bool),
              bool AEstEmetteur) {
  if (!AAbonnes) return;
  try {
    (AAbonnes->Invocateur<IAbonneExecutionCommandesSurClient>().Get()->*AMethode)(AEstEmetteur);
  } catch (const std::exception&) {
  }
}

// Frees a command however its play ends.
using TCommandeDetenue = std::unique_ptr<TCommandeModification, TLibererObjet>;

}  // namespace

bool TZudFormatterCommandes::CommandeSuivante() { return CommandeSuivanteFlux(*this); }

TRef<IResultat> TZudFormatterCommandes::LireCommande(TCommandeModification*& ACommande) {
  ACommande = LireCommandeFlux(*this);
  return nullptr;
}

TRef<IResultat> TZudFormatterCommandes::EcrireCommande(TCommandeModification& ACommande) {
  EcrireCommandeFlux(*this, ACommande);
  return nullptr;
}

void TListeZudFormatterClassCommandes::DeclarerClasses() {
  ClasseEcriture = ClasseZudFormatter<TZudFormatterCommandes>();
  Classes = {ClasseEcriture};
}

TLectureEcritureCommandesModifications::TLectureEcritureCommandesModifications(
    TRef<IListeZudFormatterClass> AListeZudFormatterClass, TRef<IContexteSerialisation> AContexteSerialisation)
    : FListeZudFormatterClass(std::move(AListeZudFormatterClass)),
      FStreamTravail(Creer<TFluxMemoire>()),
      FFormatter(Creer<TBinaryFormatter>(TEncodage::UTF8(), FStreamTravail.get(), false)),
      FContexteSerialisation(std::move(AContexteSerialisation)) {
  FZudFormatter.reset(FListeZudFormatterClass->ClasseCourante()->Creer(*FFormatter));
  FZudFormatter->SetContexte(FContexteSerialisation);
}

TLectureEcritureCommandesModifications::~TLectureEcritureCommandesModifications() {
  FZudFormatter.reset();
  FFormatter.reset();
}

TypeCommandeSerialisee TLectureEcritureCommandesModifications::SerialiserCommande(TCommandeModification& ACommande) {
  struct TVider {
    TFluxMemoire& Flux;
    ~TVider() {
      Flux.SetTaille(0);
      Flux.SetPosition(0);
    }
  } LVider{*FStreamTravail};
  if (TRef<IResultat> L = FZudFormatter->EcrireCommande(ACommande)) throw EExceptionEcritureCommande(L);
  return TypeCommandeSerialisee{FStreamTravail->Octets(), ACommande.Actions()};
}

void TLectureEcritureCommandesModifications::JouerFlux(const TypeOctets& AFlux, TypeAbonnesExecutionCommandes* AAbonnes,
                                                       bool AEstEmetteur, bool AIgnorerNotifications, size_t& AReprise) {
  AReprise = 0;
  Annoncer(AAbonnes, &IAbonneExecutionCommandesSurClient::SurAvantExecutionCommandes, AEstEmetteur);
  struct TFinJeu {
    TFluxMemoire& Flux;
    TypeAbonnesExecutionCommandes* Abonnes;
    bool EstEmetteur;
    ~TFinJeu() {
      Flux.SetTaille(0);
      Flux.SetPosition(0);
      Annoncer(Abonnes, &IAbonneExecutionCommandesSurClient::SurApresExecutionCommandes, EstEmetteur);
    }
  } LFin{*FStreamTravail, AAbonnes, AEstEmetteur};
  FStreamTravail->SetTaille(0);
  FStreamTravail->Ecrire(AFlux.data(), static_cast<int64_t>(AFlux.size()));
  FStreamTravail->SetPosition(0);
  while (FZudFormatter->CommandeSuivante()) {
    AReprise = static_cast<size_t>(FStreamTravail->Position());
    TCommandeModification* LLue = nullptr;
    TRef<IResultat> LResultat = FZudFormatter->LireCommande(LLue);
    TCommandeDetenue LCommande(LLue);
    if (!LCommande) throw EExceptionLectureStream(LResultat);
    if (AIgnorerNotifications && Interroger<ICommandeNotification>(LCommande->EnInterface())) continue;
    LCommande->Executer();
  }
  AReprise = 0;
}

void TLectureEcritureCommandesModifications::JouerTampon(std::vector<TypeOctets>& ATampon,
                                                         TypeAbonnesExecutionCommandes* AAbonnes, bool AIgnorerNotifications) {
  // Each stream leaves the buffer once played; streams appended meanwhile are played in the
  // same pass. A stream whose play raised keeps only the commands that did not run.
  while (!ATampon.empty()) {
    const TypeOctets LFlux = ATampon.front();
    size_t LReprise = 0;
    try {
      JouerFlux(LFlux, AAbonnes, false, AIgnorerNotifications, LReprise);
    } catch (...) {
      if (LReprise > 0 && !ATampon.empty() && LReprise <= ATampon.front().size())
        ATampon.front().erase(ATampon.front().begin(), ATampon.front().begin() + static_cast<std::ptrdiff_t>(LReprise));
      throw;
    }
    ATampon.erase(ATampon.begin());
  }
}

void TLectureEcritureCommandesModifications::LireCommandes(const TypeOctets& AFluxCommandes,
                                                           TypeAbonnesExecutionCommandes* AAbonnes, bool AEstEmetteur) {
  if (FMajVerrouillee || FStreamTravail->Taille() != 0) {
    FBufferCommandes.push_back(AFluxCommandes);
    return;
  }
  // What is left of the received stream to run: all of it until it was played.
  TypeOctets LReste = AFluxCommandes;
  try {
    ExecuterCommandesNonTraiteesCarTransaction(AAbonnes);
    size_t LReprise = 0;
    try {
      JouerFlux(AFluxCommandes, AAbonnes, AEstEmetteur, false, LReprise);
    } catch (...) {
      LReste.erase(LReste.begin(), LReste.begin() + static_cast<std::ptrdiff_t>(std::min(LReprise, LReste.size())));
      throw;
    }
    LReste.clear();
    if (!FBufferCommandes.empty()) JouerTampon(FBufferCommandes, AAbonnes, false);
  } catch (const EExceptionTraitementCommandeSousTransaction&) {
    if (!LReste.empty()) FBufferCommandesNonJoueesCarTransaction.push_back(std::move(LReste));
  } catch (const Exception& E) {
    throw EExceptionArretClientNecessaire(NouvelleErreur((E.Message())));
  }
}

void TLectureEcritureCommandesModifications::ExecuterCommandesNonTraiteesCarTransaction(TypeAbonnesExecutionCommandes* AAbonnes) {
  if (!FBufferCommandesNonJoueesCarTransaction.empty()) JouerTampon(FBufferCommandesNonJoueesCarTransaction, AAbonnes, false);
  if (!FBufferCommandes.empty()) JouerTampon(FBufferCommandes, AAbonnes, false);
}

void TLectureEcritureCommandesModifications::DeverrouillerMAJ(TypeAbonnesExecutionCommandes* AAbonnes) {
  JouerTampon(FBufferCommandes, AAbonnes, true);
  FMajVerrouillee = false;
}

}  // namespace qv
