#include "model/basefiles/ZudParametresBase.h"

#include "core/base/Chaines.h"
#include "core/serialisation/ExceptionSerialisable.h"
#include "model/basefiles/ResultatsFichierBase.h"
#include "model/records/CommandeModification.h"

namespace qv {

using fichierbase::Erreur;

TZudParametresBase::TZudParametresBase(TZurUrizTrans* ABase, std::string ANom, TParametresBase* AParametres)
    : TAvecInterfaces(false), FNom(std::move(ANom)), FBase(ABase), FParametres(AParametres) {
  if (!Lie()) return;
  FParametres->SetPersistanceParametres(this);
  FParametres->SetBaseTrans(static_cast<IZurUrizTrans*>(FBase));
}

TZudParametresBase::~TZudParametresBase() {
  if (!Lie()) return;
  if (FParametres->PersistanceParametres() == this) FParametres->SetPersistanceParametres(nullptr);
  FParametres->SetBaseTrans(nullptr);
}

void TZudParametresBase::Transmettre(int32_t AOperation, std::span<const TRef<ICustomParametre>> AParametres, bool AForcer) {
  if (!FBase) return;
  FBase->ModifierParametre(FNom, AOperation, std::vector<TRef<ICustomParametre>>(AParametres.begin(), AParametres.end()),
                           AForcer);
}

bool TZudParametresBase::ModificationAutorisee() {
  if (!FBase) return true;
  if (FBase->EcritureCommandesActive()) return false;
  if (!FBase->EnEtat(KEtatLectureFichiers)) FBase->CommencerSession();
  return true;
}

void TZudParametresBase::EcrireEntete(IFormatter& AFormateur) { AFormateur.EcrireString(FNom); }

void TZudParametresBase::LireEntete(IFormatter& AFormateur) {
  if (EnMajuscules(AFormateur.LireString()) != EnMajuscules(FNom))
    throw EExceptionLectureFichier(Erreur("Nom de paramètres de base incorrect (décalage ?)"));
}

void TZudParametresBase::EcrireCanary(IFormatter& AFormateur) { AFormateur.EcrireCardinalSansNom(KCanaryParametresBase); }

void TZudParametresBase::LireCanary(IFormatter& AFormateur) {
  if (AFormateur.LireCardinalSansNom() != KCanaryParametresBase)
    throw EExceptionLectureFichier(Erreur("Canary non vérifié (décalage ?)"));
}

void TDictionnaireZudParametresBase::AjouterZudParametresBase(std::unique_ptr<TZudParametresBase, TLibererObjet> AForme) {
  const std::string LNom = AForme->Nom();
  if (FFormes.contains(LNom)) throw EArgumentInvalide(Formater("Paramètres de base %s déjà déclarés", {LNom}));
  FFormes.emplace(LNom, std::move(AForme));
}

TZudParametresBase* TDictionnaireZudParametresBase::GetParametre(const std::string& ANom) const {
  const auto L = FFormes.find(ANom);
  return L == FFormes.end() ? nullptr : L->second.get();
}

TZudDonneeParametresBase::TZudDonneeParametresBase(TRef<IInfosZurUriz> AInfosZurUriz)
    : TCustomZudDonneeSansContenu(std::move(AInfosZurUriz), KNomZudDonneeParametresBase) {}

void TZudDonneeParametresBase::AjouterZudParametresBase(std::unique_ptr<TZudParametresBase, TLibererObjet> AForme) {
  if (AForme) FDictionnaire.AjouterZudParametresBase(std::move(AForme));
}

TRef<IResultat> TZudDonneeParametresBase::ExecuterCommande(TCommandeModification& ACommande) {
  auto* LCommande = dynamic_cast<TCommandeModificationParametreBase*>(&ACommande);
  if (!LCommande) return Erreur(Formater("Commande %s inattendue sur %s", {ACommande.ClassName(), Nom()}));
  TZudParametresBase* LForme = FDictionnaire.GetParametre(LCommande->NomParametres());
  if (LForme && LForme->Parametres()) LForme->Parametres()->AppliquerModification(LCommande->Valeur(), LCommande->Parametres());
  return nullptr;
}

}  // namespace qv
