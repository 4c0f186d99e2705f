#include "base/serveur/ZurUrizQV.h"

#include <filesystem>
#include <system_error>

#include "base/planning/BaseXiQV.h"
#include "base/serveur/DeclarationsZudQV.h"
#include "base/stored/ZudParametresQV.h"
#include "core/base/Horodatage.h"
#include "model/basefiles/DonneeZud.h"
#include "model/basefiles/ZudDatabaseFormatter.h"
#include "model/records/ZudDonneeNotification.h"

namespace qv {

namespace {
// While a base is written as a copy, its date of last modification is not stamped.
constexpr uint8_t KEtatSansDateModification = KEtatEcritureCopie;
}  // namespace

TZurUrizQV::TZurUrizQV(int32_t ANumero, TBaseXiQV* ABaseXiQV, uint32_t AOptions, TypeApplicationZurUriz AApplication,
                       TRef<IPersonnalisationZurUriz> APersonnalisation, TRef<IListeZudFormatterClass> AListeFormatters)
    : TZurUrizTrans(ANumero, ABaseXiQV, AOptions, std::move(AApplication), KExtensionBaseQV,
                    AListeFormatters ? std::move(AListeFormatters) : ListeZudFormatterClassQV(),
                    std::move(APersonnalisation)),
      FBaseXiQV(ABaseXiQV) {
  Abonner(this, [this](TZurUriz& Z, TypeEvenementZurUriz E) { SurEvenement(Z, E); });
}

TZurUrizQV::~TZurUrizQV() { Desabonner(this); }

TZudParametresBaseQV* TZurUrizQV::ZudParametres(const std::string& ANom) const {
  if (!FZudDonneeParametres) return nullptr;
  return dynamic_cast<TZudParametresBaseQV*>(FZudDonneeParametres->Dictionnaire().GetParametre(ANom));
}

void TZurUrizQV::DeclarerZudDonneesParametres() {
  TZurUrizTrans::DeclarerZudDonneesParametres();
  FZudDonneeParametres = Creer<TZudDonneeParametresBaseQV>(TRef<IInfosZurUriz>(this));
  AjouterZudDonnee(std::make_unique<TDonneeZud>(FZudDonneeParametres));
  if (!FBaseXiQV) return;
  TBaseXiQV& B = *FBaseXiQV;
  auto Ajouter = [this](TZudParametresBase* AForme) {
    FZudDonneeParametres->AjouterZudParametresBase(std::unique_ptr<TZudParametresBase, TLibererObjet>(AForme));
  };
  // The order of the base's creation of its sets.
  Ajouter(Creer<TZudParametresConfiguration>(this, B.FParametresConfiguration));
  Ajouter(Creer<TZudParametresCompetences>(this, B.FParametresCompetences));
  Ajouter(Creer<TZudParametresIndispoParDefaut>(this, B.FParametresIndispoParDefaut));
  Ajouter(Creer<TZudParametresModificationTraduction>(this, B.FParametresModificationTraduction));
  Ajouter(Creer<TZudParametresNotation>(this, B.FParametresNotation));
  Ajouter(Creer<TZudParametresProprietes>(this, B.FParametresProprietes));
  Ajouter(Creer<TZudParametresArchivage>(this, B.FParametresArchivage));
  Ajouter(Creer<TZudParametresSauvegarde>(this, B.FParametresSauvegarde));
  Ajouter(Creer<TZudParametresSauvegardeMonoposte>(this, B.FParametresSauvegardeMonoposte));
  Ajouter(Creer<TZudParametresStatutProfesseur>(this, B.FParametresStatutProfesseur));
  Ajouter(Creer<TZudParametresTemps>(this, B.FParametresTemps));
  Ajouter(Creer<TZudParametresLibelleHeure>(this, B.FParametresLibelleHeure));
  Ajouter(Creer<TZudParametresDemiPension>(this, B.FParametresDemiPension));
  Ajouter(Creer<TZudParametresLibelleSequence>(this, B.FParametresLibelleSequence));
  Ajouter(Creer<TZudParametresSite>(this, B.FParametresSite));
}

void TZurUrizQV::DeclarerZudDonnees() {
  TZurUrizTrans::DeclarerZudDonnees();
  FZudTables.clear();
  for (const TypeDeclarationZudQV& D : DeclarationsZudQV()) FZudTables.push_back(D.Instancier(*this, D.Inscription));
  FZudDonneeNotification = Creer<TZudDonneeNotification>(TRef<IInfosZurUriz>(this), FBaseXiQV);
  AjouterZudDonnee(std::make_unique<TDonneeZud>(FZudDonneeNotification));
}

void TZurUrizQV::AvantEcriture(bool AVersFlux) {
  TZurUrizTrans::AvantEcriture(AVersFlux);
  if (!FBaseXiQV || !FBaseXiQV->FParametresProprietes) return;
  FBaseXiQV->FParametresProprietes->SetDateDerniereModification(EnEtat(KEtatSansDateModification) ? 0 : Maintenant());
}

void TZurUrizQV::SurEvenement(TZurUriz&, TypeEvenementZurUriz AEvenement) {
  if (AEvenement != evt_DebutEnregistrerSous || !FBaseXiQV || !EnEtat(KEtatLueParAdministration)) return;
  // The copy keeps its backups beside its own file.
  auto Deriver = [](auto* AParametres, auto ASetter) {
    if (!AParametres) return;
    const std::string L = AParametres->RepertoireParDefaut();
    (AParametres->*ASetter)(L);
    std::error_code E;
    if (!L.empty()) std::filesystem::create_directories(L, E);
  };
  Deriver(FBaseXiQV->FParametresArchivage, &TParametresArchivage::SetRepertoireArchivage);
  Deriver(FBaseXiQV->FParametresSauvegarde, &TParametresCPSauvegarde::SetRepertoireSauvegarde);
  Deriver(FBaseXiQV->FParametresSauvegardeMonoposte, &TParametresCPSauvegarde::SetRepertoireSauvegarde);
  RetirerEtat(KEtatLueParAdministration);
}

}  // namespace qv
