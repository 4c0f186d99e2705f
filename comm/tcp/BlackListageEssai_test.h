// Test helpers of the black-listing: a settings file kept in memory (root "ROOT", one child
// per section with its "VERSION"), and a server event journal that keeps its entries.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "core/base/AdminJournalEvenement.h"
#include "core/serialisation/PersistanceParametresApplicatif.h"

namespace qv::test {

class TPersistanceMemoire : public TAvecInterfaces<TObjetInterfacable, IPersistanceParametresApplicatif> {
public:
  explicit TPersistanceMemoire(const std::string& ATexte = {}) : TAvecInterfaces(true) {
    if (!ATexte.empty()) FDocument = TDocumentXml::Charger(ATexte);
    if (!FDocument) FDocument = std::make_unique<TDocumentXml>("ROOT");
  }
  TDocumentXml& GetDocument() override { return *FDocument; }
  TypeVersion GetVersion() override { return {}; }
  bool GetCorrompu() override { return false; }
  bool EcrireFichier() override {
    ++Ecritures;
    return true;
  }
  void LireFichier() override {}
  TElementXml GetNodeRoot() override { return FDocument->Racine(); }
  bool AtteindreNoeud(const std::string& ANom, std::optional<TElementXml>& ANoeud, bool& AModele, int32_t& AVersion) override {
    AModele = false;
    for (TElementXml L : FDocument->Racine().Elements()) {
      if (L.Nom() != ANom) continue;
      ANoeud = L;
      AVersion = L.AttributExiste("VERSION") ? std::stoi(L.GetAttribut("VERSION")) : 1;
      return true;
    }
    return false;
  }
  TElementXml AjouterNoeud(const std::string& ANom, int32_t AVersion, bool ARecreer) override {
    std::optional<TElementXml> L;
    bool LModele;
    int32_t LVersion;
    if (AtteindreNoeud(ANom, L, LModele, LVersion) && ARecreer) L->Supprimer();
    else if (L) return *L;
    TElementXml LNouveau = FDocument->Racine().AjouterElement(ANom);
    if (AVersion != 0) LNouveau.SetAttribut("VERSION", std::to_string(AVersion));
    return LNouveau;
  }
  void ReInitialiserDocument(bool) override { FDocument = std::make_unique<TDocumentXml>("ROOT"); }
  void EffacerCorruption() override {}
  TypeNiveauDossierSpecial GetNiveauDossierSpecial() override { return {}; }
  std::string Texte() const { return FDocument->EnTexte(); }

  int Ecritures = 0;

private:
  std::unique_ptr<TDocumentXml> FDocument;
};

class TJournalEvenementsEssai : public TAvecInterfaces<TObjetInterfacable, IAdminJournalEvenement> {
public:
  TJournalEvenementsEssai() : TAvecInterfaces(true) {}
  void AjouterEvenement(const std::vector<std::string>& ACategories, int32_t ANiveau, const std::string& ATexte) override {
    Entrees.push_back((ACategories.empty() ? std::string() : ACategories[0]) + "|" + std::to_string(ANiveau) + "|" + ATexte);
  }
  std::vector<std::string> Entrees;
};

}  // namespace qv::test
