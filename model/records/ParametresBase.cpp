#include "model/records/ParametresBase.h"

#include <array>

#include "core/base/Formater.h"
#include "model/records/ChiffrementBase.h"

namespace qv {

namespace {
// Readers of streams that name these forms find them by these names.
[[maybe_unused]] const bool GFormesDeclarees =
    (TSingletonMetaInfo::GetMetaInfo(IFSPersistanceParametresBase::IID, "IFSPersistanceParametresBase"),
     TSingletonMetaInfo::GetMetaInfo(IFSRollbackTransaction::IID, "IFSRollbackTransaction"), true);

const std::string KRacineParametres = "PARAMBASE";
}  // namespace

const std::string& NomGenreOperation(uint8_t AGenre) {
  static const std::array<std::string, 7> LNoms = {"NotifGenerique",     "AvantCreation",   "ApresCreation",
                                                   "AvantModification", "ApresModification", "AvantSuppression",
                                                   "ApresSuppression"};
  if (AGenre >= LNoms.size()) throw EArgumentInvalide(Formater("Genre d'opération inconnu %d", {AGenre}));
  return LNoms[AGenre];
}

void TFSPersistanceParametresBase::DeserialiserPour(IInterface* AObjet, IFormatter& AFormateur,
                                                   TypeClasseFormatSerialisation AFormat) const {
  if (TRef<IFSPersistanceParametresBase> L = Interroger<IFSPersistanceParametresBase>(AObjet))
    L->DeserialiserPersistance(AFormateur, AFormat);
  else
    TFSElements::DeserialiserPour(AObjet, AFormateur, AFormat);
}

// --- TPublisherParametresBase ---

void TPublisherParametresBase::InhiberEvenementsBase() {
  TPublisherStd::InhiberEvenementsBase();
  ActivationEvenement({KRacineParametres}, false);
}

void TPublisherParametresBase::DesinhiberEvenementsBase() {
  ActivationEvenement({KRacineParametres}, true);
  TPublisherStd::DesinhiberEvenementsBase();
}

std::vector<std::string> TPublisherParametresBase::CheminParametreBase(TParametresBase* AParametreBase, uint8_t AOperation,
                                                                      const std::string& ANomParametre) {
  std::vector<std::string> L = {KRacineParametres, AParametreBase->ClassName()};
  if (AOperation == 0) return L;
  L.push_back(NomGenreOperation(AOperation));
  if (!ANomParametre.empty()) L.push_back(ANomParametre);
  return L;
}

void TPublisherParametresBase::NotifierParametreBase(TParametresBase* AParametreBase, uint8_t AOperation,
                                                     const std::string& ANomParametre, void* AArg) {
  Notifier(CheminParametreBase(AParametreBase, AOperation, ANomParametre), AArg);
}

bool TPublisherParametresBase::GestionAbonnementParametreBase(bool AAbonner, TypeCallbackNotification ACallback,
                                                              TParametresBase* AParametreBase,
                                                              const std::string& ANomParametre, uint8_t AOperation) {
  const std::vector<std::string> LChemin = CheminParametreBase(AParametreBase, AOperation, ANomParametre);
  return AAbonner ? Abonner(ACallback, LChemin) : Desabonner(ACallback, LChemin);
}

// --- TParametresBase ---

bool TParametresBase::ObtenirInterface(const TGUID& AIID, void** AObj) {
  if (AIID != IFSElements::IID) return TAvecInterfaces::ObtenirInterface(AIID, AObj);
  IFSElements* L = static_cast<IFSRollbackTransaction*>(this);
  L->_AddRef();
  *AObj = L;
  return true;
}

void TParametresBase::NotifierModification() {
  // A hook may take itself out while it runs.
  const std::vector<TRef<IHookModificationParametresBase>> LHooks = FHooks;
  for (const TRef<IHookModificationParametresBase>& H : LHooks) H->AvantModification();
  PrendreInstantanes();
}

void TParametresBase::PrendreInstantanes() {
  if (!FBaseTrans) return;
  const std::string LNom = "InfoRollback_" + ClassName();
  for (TRef<ITransactionBase> T = FBaseTrans->GetTransactionCourante(); T && !T->InfosSupplementaires(LNom);
       T = T->TransactionParente()) {
    // Written before the level takes it, so that a failed write leaves no snapshot behind.
    std::unique_ptr<TInfosRollbackParametresBase, TLibererObjet> LInfos(Creer<TInfosRollbackParametresBase>(LNom, this));
    LInfos->SerialiserParametres();
    TInfosTransactionSupplementaire* const LAjout[] = {LInfos.get()};
    T->AjouterInfosSupplementaires(LAjout);
    LInfos.release();
  }
}

bool TParametresBase::ModificationAutorisee() {
  return !FPersistanceParametres || FPersistanceParametres->ModificationAutorisee();
}

void TParametresBase::TransmettreModification(int32_t AOperation, std::span<const TRef<ICustomParametre>> AParametres,
                                              bool AForcer) {
  if (FPersistanceParametres) FPersistanceParametres->Transmettre(AOperation, AParametres, AForcer);
}

void TParametresBase::AjouterHook(TRef<IHookModificationParametresBase> AHook) {
  if (!AHook) return;
  const std::string LNom = AHook->Nom();
  for (TRef<IHookModificationParametresBase>& H : FHooks)
    if (H->Nom() == LNom) {
      H = std::move(AHook);
      return;
    }
  FHooks.push_back(std::move(AHook));
}

void TParametresBase::RetirerHook(const std::string& ANom) {
  for (auto L = FHooks.begin(); L != FHooks.end(); ++L)
    if ((*L)->Nom() == ANom) {
      FHooks.erase(L);
      return;
    }
}

TRef<IChiffreur> TParametresBase::Chiffreur() const { return ChiffreurCourant(FChiffreurBase.Get()); }
TypeChaineChiffree TParametresBase::ChiffrerChaine(std::string_view AValeur) const {
  return ChiffrerChaineBase(FChiffreurBase.Get(), AValeur);
}
std::string TParametresBase::DechiffrerChaine(const TypeChaineChiffree& AChaine) const {
  return DechiffrerChaineBase(FChiffreurBase.Get(), AChaine);
}

// --- TInfosRollbackParametresBase ---

TInfosRollbackParametresBase::TInfosRollbackParametresBase(std::string ANom, TParametresBase* AParametres)
    : TInfosTransactionSupplementaire(std::move(ANom)),
      FParametres(AParametres),
      FFormateur(Creer<TBinaryFormatter>(TEncodage::UTF8())) {}

void TInfosRollbackParametresBase::SerialiserParametres() {
  TFSRollbackTransaction::Instance()->Serialiser(FParametres->EnInterface(), *FFormateur);
}

void TInfosRollbackParametresBase::Rollback(TypeCasSimuRollback) {
  FFormateur->GetStream().SetPosition(0);
  TFSRollbackTransaction::Instance()->Deserialiser(FParametres->EnInterface(), *FFormateur);
}

}  // namespace qv
