// What the base-file tests share: a small loaded base with blocks whose contents are plain
// bytes, and commands that are plain texts recorded in the order they are played.
#pragma once

#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "core/base/Objet.h"
#include "core/serialisation/ExceptionSerialisable.h"
#include "model/basefiles/FichierZurUriz.h"

namespace qv::test {

class TDonneeEssai : public TObjet, public TDonneeFichierBase {
public:
  TDonneeEssai(std::string ANom, std::string AContenu) : FNom(std::move(ANom)), FContenu(std::move(AContenu)) {}

  std::string NomDonnee() const override { return FNom; }
  std::string NomClasseDonnee() const override { return "TDonneeEssai"; }
  bool Ignoree() const override { return FIgnoree; }
  void EcrireContenu(IFormatter& F) override {
    if (FEchecEcriture) throw std::runtime_error("disque imaginaire plein");
    F.EcrireString(FContenu);
  }
  TRef<IResultat> LireContenu(IFormatter& F, int64_t) override {
    FContenu = F.LireString();
    // A reader that leaves bytes of its section behind.
    if (FLectureCourte) F.GetStream().SetPosition(F.GetStream().Position() - 1);
    return nullptr;
  }

  std::string FNom;
  std::string FContenu;
  bool FIgnoree = false;
  bool FEchecEcriture = false;
  bool FLectureCourte = false;
};

class TBaseEssai : public TObjet, public IBaseFichierZud {
public:
  TypeEnteteAEcrire EnteteAEcrire() override { return FEntete; }
  void AppliquerEntete(const TypeEnteteFichierBase& AEntete) override { FEnteteLue = AEntete; }
  void FinLectureParametres() override { ++FFinsLectureParametres; }
  TDonneeFichierBase* ChercherZudDonnee(const std::string& ANom) override {
    for (TDonneeEssai* L : FDonnees)
      if (L->FNom == ANom) return L;
    return nullptr;
  }
  void AvantPremiereCommande() override {
    if (FRefusCommandes) throw EExceptionLectureCommandesSurConversion();
  }
  void LireEtExecuterCommande(IFormatter& F, int64_t) override { FCommandes.push_back(F.LireString()); }
  TypeModeOuvertureFichier ModeEnVigueur() override { return FMode; }
  TObjet* ObjetBaseXi() override { return nullptr; }

  TypeEnteteAEcrire FEntete = EnteteParDefaut();
  TypeEnteteFichierBase FEnteteLue;
  std::vector<TDonneeEssai*> FDonnees;  // not owned
  std::vector<std::string> FCommandes;
  int FFinsLectureParametres = 0;
  bool FRefusCommandes = false;
  TypeModeOuvertureFichier FMode = GOF_LectureEcriture;

  static TypeEnteteAEcrire EnteteParDefaut() {
    TypeEnteteAEcrire L;
    L.VersionProduit.Numeros = {2024, 1, 3, 7};
    L.Produit = PVX_QV;
    L.GenreApplication = DIZ_ServeurDonnees;
    L.Pays = BELGIQUE;
    L.NombreZudDonnees = 0;
    L.Flags = 0x00A5005A;
    L.IdentifiantBase = "{0B7E5D8C-1F2A-4C3B-9D4E-5F6A7B8C9D0E}";
    // Fixed key material, so that written files are the same from run to run.
    L.InfosChiffrement = TypeInfosChiffrementBase::Create(TypeOctets(36, 0x11), TypeOctets(36, 0x22), false);
    return L;
  }
};

// A command section as the command writer makes it: the tag, the size and a text.
inline TypeOctets SectionCommande(const std::string& ATexte) {
  TFluxMemoire LFlux;
  std::unique_ptr<TBinaryFormatter, TLibererObjet> F(Creer<TBinaryFormatter>(TEncodage::UTF8(), &LFlux, false));
  TFormatFichierBase LFormat(KFormatBaseQv, *F, "travail");
  LFormat.EcrireCommande([&](IFormatter& AFormateur) { AFormateur.EcrireString(ATexte); });
  return LFlux.Octets();
}

}  // namespace qv::test
